#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/battle/BattleTypes.h"
#include "game/battle/GraphWalker.h"
#include "game/battle/InDataBuff.h"
#include "game/data/Data_Fighter.h"
#include "game/data/Data_TotemSet.h"
#include "game/state/UserFighterData.h"
#include "game/state/UserTotemDeckData.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class SkillBase;

/// The record behind one fighter in battle. Its stats are the base values: `UnitFighter::GetStatus` adds the weapon
/// and the buffs.
struct InDataFighter : GraphWalker {
  /// For the generated fighter in that place of the current stage.
  static Shared<InDataFighter> Create(int fighterID, int slot);
  static Shared<InDataFighter> Create(const Shared<UserFighterData>& userData, const Shared<Data_Fighter>& data,
                                      int slot);

  /// Back to the start of a round. Buffs, sets and wins stay.
  void ResetData();
  /// Adds the strength of a backer's totem deck.
  void SetTotem(const UserTotemDeckData& deck);
  void AddStatus(UnitStatus statusType, float value);
  /// Empty unless the fighter has a set with that effect.
  Shared<Data_TotemSet> GetTotemSet(TotemSetEffect effect) const;

  /// A fighter holds one buff of each type, so this may replace one.
  void AddBuff(const Shared<InDataBuff>& buff);
  /// These three only mark buffs as ended; the buff system drops them on its next pass.
  void RemoveBuff(BuffType type);
  void RemoveStateBuff();
  void RemoveAllDebuff();
  /// Takes what a LifeSteal buff added off the drain power.
  void WithdrawLifeSteal(InDataBuff& buff);
  /// Drops the buff at that position.
  void RemoveBuff(int idx);
  Shared<InDataBuff> GetBuff(BuffType type) const;
  /// Buffs are in the order in which their types were first added.
  Shared<InDataBuff> GetBuff(int idx) const { return mBuffs.at(idx); }
  bool HasBuff(BuffType type) const { return FindBuff(type) != nullptr; }
  int BuffCount() const { return static_cast<int>(mBuffs.size()); }
  /// `value` as the held buff of that type changes it.
  float ApplyBuffStatus(BuffType type, float value) const;

  int fighterID = 0;
  std::string name;
  /// The place in the stage, from 1.
  int slot = 0;
  int winCount = 0;
  Shared<UserFighterData> fighterData;
  Shared<Data_Fighter> localData;
  std::vector<Shared<Data_TotemSet>> totemSetList;
  std::vector<int> skillIDList;

  bool isPlayAI = false;
  /// Free for the graphs to toggle and test.
  bool aiFlag = false;
  /// Set at a motion's striking frame, and cleared by whoever delivers the blow.
  bool atkTime = false;
  /// The last attack on this fighter was blocked.
  bool isBlock = false;
  bool isImmortal = false;
  bool isTired = false;
  bool isMovable = true;
  JumpType jumpType = JumpType::None;
  UnitAction curAction = UnitAction::Idle;
  /// The skill chosen for the next UseSkill.
  std::shared_ptr<SkillBase> curSkill;
  int curHitCount = 0;

  int AtkPower = 0;
  int Hp = 0;
  float Speed = 0;
  float CriProb = 0;
  float CriPower = 0;
  float AtkRate = 0;
  float KnockPower = 0;
  float StiffDelay = 0;
  int MaxStamina = 0;
  int RecoveryStamina = 0;
  float Casting = 0;
  float RecoveryHp = 0;
  float DrainPower = 0;
  float ResistAll = 0;
  float ResistStun = 0;
  float ResistLightning = 0;
  float ResistPoison = 0;
  float ResistBurn = 0;
  float ResistFear = 0;
  float ResistSleep = 0;
  float ResistSilence = 0;
  float ResistFrozen = 0;
  /// Blows that will still be stopped.
  int Shield = 0;
  float OverDamage = 0;

  float curHp = 0;
  float curStamina = 0;
  /// In walking speeds, positive to the right. While it is 0 the body slides freely.
  float curSpeed = 0;
  /// Of the last hit taken.
  float curStiffDelay = 0;
  float curKnockPower = 0;

 private:
  const Shared<InDataBuff>* FindBuff(BuffType type) const;

  std::vector<Shared<InDataBuff>> mBuffs;
};

}  // namespace pomble
