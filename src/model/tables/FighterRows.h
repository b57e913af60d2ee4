#pragma once

#include <string>
#include <vector>

#include "model/Enums.h"
#include "model/Fields.h"
#include "model/Shared.h"

namespace pomble {

/// The base stats of a stage's fighter.
struct FighterRow {
  int FighterID = 0;
  int AreaID = 0, Grade = 0, Level = 0;  ///< The league that fields the fighter.
  int AtkPower = 0, Hp = 0, Stamina = 0;
  float CriProb = 0, CriPower = 0, Speed = 0;
  int PatternGrade = 0;  ///< Which of the tribe's five graphs drives it.
  int SkillCount = 0;

  POMBLE_FIELDS(FighterID, AreaID, Grade, Level, AtkPower, Hp, Stamina, CriProb, CriPower, Speed, PatternGrade,
                SkillCount)
  int key() const { return FighterID; }
};

/// A tribe: its look, tastes, skills and bonuses. The table is kept in order of `Priority`.
struct TribeRow {
  int TribeID = 0, Priority = 0;
  int Name = 0, Desc1 = 0, Desc2 = 0, Desc3 = 0, Desc4 = 0;
  int GoodItem = 0, BadItem = 0;  ///< The ItemType that it likes, and the one that it dislikes.
  std::string PatternID1, PatternID2, PatternID3, PatternID4, PatternID5;
  int SkillID1 = 0, SkillID2 = 0, SkillID3 = 0, SkillID4 = 0, SkillID5 = 0;
  float AtkPower = 0, Hp = 0;                               ///< Fractions of the fighter's base values.
  float Stamina = 0, CriProb = 0, CriPower = 0, Speed = 0;  ///< Added to the fighter's base values.
  int WeaponID1 = 0, WeaponID2 = 0;
  int Area = 0;  ///< The first area that fields the tribe.
  float Weight = 0;

  POMBLE_FIELDS(TribeID, Priority, Name, Desc1, Desc2, Desc3, Desc4, GoodItem, BadItem, PatternID1, PatternID2,
                PatternID3, PatternID4, PatternID5, SkillID1, SkillID2, SkillID3, SkillID4, SkillID5, AtkPower, Hp,
                Stamina, CriProb, CriPower, Speed, WeaponID1, WeaponID2, Area, Weight)
  int key() const { return TribeID; }
  static void Prepare(SharedList<TribeRow>& rows);

  /// The bonus to a stat, 0 when tribes have none.
  float operator[](UnitStatus status) const;
  /// The text key of the description at grade 1 to 4, else -1.
  int GetDesc(int grade) const;
  /// The graph of pattern grade 1 to 5, else the empty text.
  std::string GetPattern(int patternGrade) const;
};

struct TribeFavorabilityRow {
  int FavorID = 0, Name = 0;
  int NeedExp = 0;  ///< The experience at which the level starts.

  POMBLE_FIELDS(FavorID, Name, NeedExp)
  int key() const { return FavorID; }
};

struct SkillRow {
  int SkillID = 0, Name = 0, Desc = 0, SkillType = 0;
  float CastingTime = 0, Stamina = 0;
  float Value1 = 0, Value2 = 0, Value3 = 0;  ///< Each skill gives these its own meaning.
  int BuffID = 0;
  std::string PatternID;

  POMBLE_FIELDS(SkillID, Name, Desc, SkillType, CastingTime, Stamina, Value1, Value2, Value3, BuffID, PatternID)
  int key() const { return SkillID; }
  pomble::SkillType skillType() const { return static_cast<pomble::SkillType>(SkillType); }
};

struct BuffRow {
  int BuffID = 0;
  std::string Name;
  int IconID = 0, BuffType = 0, EffectType = 0, DurationType = 0;
  float Duration = 0, DotTime = 0, Prob = 0;
  int ApplyType = 0;
  float DefaultValue = 0;

  POMBLE_FIELDS(BuffID, Name, IconID, BuffType, EffectType, DurationType, Duration, DotTime, Prob, ApplyType,
                DefaultValue)
  int key() const { return BuffID; }
  pomble::BuffType buffType() const { return static_cast<pomble::BuffType>(BuffType); }
  pomble::EffectType effectType() const { return static_cast<pomble::EffectType>(EffectType); }
  BuffDurationType durationType() const { return static_cast<BuffDurationType>(DurationType); }
  pomble::ApplyType applyType() const { return static_cast<pomble::ApplyType>(ApplyType); }
};

/// The cap of a UnitStatus.
struct StatusRow {
  int StatusID = 0;
  float MaxValue = 0;

  POMBLE_FIELDS(StatusID, MaxValue)
  int key() const { return StatusID; }
};

/// The stamina that a UnitAction costs.
struct ActRow {
  int ActID = 0;
  std::string Name;
  int Stamina = 0;

  POMBLE_FIELDS(ActID, Name, Stamina)
  int key() const { return ActID; }
};

}  // namespace pomble
