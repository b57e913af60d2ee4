#pragma once

#include <string>

#include "game/data/Data_Fighter.h"
#include "game/data/Data_Tribe.h"
#include "model/Fields.h"

namespace pomble {

/// A stage's fighter with its tribe, skills and weapon. These are drawn on the device and kept in the stored settings,
/// so that the fighter looks the same each time the stage is opened.
struct UserFighterData {
  int FighterID = 0;
  int Slot = 0;  ///< Its place in the stage, from 1.
  int TribeID = 0, SkillID1 = 0, SkillID2 = 0, SkillID3 = 0, WeaponID = 0;
  int Grade = 0;        ///< 1 to 4 in PvP; 0 for a stage fighter, whose row gives the grade.
  int rewardCount = 0;  ///< The reward last shown for backing it.

  POMBLE_FIELDS(FighterID, Slot, TribeID, SkillID1, SkillID2, SkillID3, WeaponID, Grade, rewardCount)

  static void Load();
  static void Save();
  /// Forgets the fighters in memory; the stored ones stay.
  static void Clear();

  /// The kept fighter of a place, drawn and saved when there is none.
  static Shared<UserFighterData> GetData(int fighterID, int slot) { return Create(fighterID, slot); }
  static Shared<UserFighterData> Create(int fighterID, int slot) { return CreatePvP(fighterID, slot, 0, 0); }
  static Shared<UserFighterData> CreatePvP(int fighterID, int slot, int tribeID, int grade);
  /// The PvP fighter of a slot, drawn again when tribe or grade have changed.
  static Shared<UserFighterData> GetDataPvP(int slot, int tribeID, int grade);
  /// A plain fighter of tribe number `slot`, which is not kept.
  static Shared<UserFighterData> GetDataTutorial(int fighterID, int slot);
  /// Does not save.
  static void RemoveFighter(int fighterID, int slot);
  /// The kept fighters of a league.
  static SharedList<UserFighterData> GetFighterList(int area, int stage, int level);

  /// The fighter that the player backs, the rival's, and the one whose details are shown.
  static Shared<UserFighterData> selectFighter() { return mSelectFighter; }
  static Shared<UserFighterData> ghostFighter() { return mGhostFighter; }
  static Shared<UserFighterData> showInfoFighter() { return mShowInfoFighter; }
  static void SetSelectFighter(Shared<UserFighterData> fighter) { mSelectFighter = std::move(fighter); }
  static void SetGhostFighter(Shared<UserFighterData> fighter) { mGhostFighter = std::move(fighter); }
  static void SetShowInfoFighter(Shared<UserFighterData> fighter) { mShowInfoFighter = std::move(fighter); }

  /// Draws skills and weapon, and for `tribeID` 0 a tribe of the fighter's area as well.
  void Random(int tribeID, int grade);

  Shared<Data_Fighter> localData() const;
  Shared<Data_Tribe> tribeData() const;
  int grade() const;
  int skillCount() const;
  /// The path of its behaviour graph.
  std::string pattern() const;
  std::string name() const;

 private:
  static inline Shared<UserFighterData> mSelectFighter, mGhostFighter, mShowInfoFighter;
};

}  // namespace pomble
