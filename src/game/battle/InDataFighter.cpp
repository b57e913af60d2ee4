/*
 * Builds a fighter's battle record from user data, tribe and table row, then keeps its stats and
 * buffs during the fight. Create sets the base stats, SetTotem adds to them through AddStatus, and
 * ResetData refills health and stamina from the totals. Buffs live in one list that FindBuff
 * searches by type. Removal by type only marks an entry, and removal by position erases it, so a
 * marked buff still counts in HasBuff and ApplyBuffStatus until then.
 */
#include "game/battle/InDataFighter.h"

#include "game/battle/InDataStatus.h"
#include "game/core/GameManager.h"
#include "game/core/ScenarioManager.h"
#include "game/data/ConfigData.h"
#include "game/state/UserAreaStageData.h"

namespace pomble {
namespace {

/// Sets with a later effect do nothing in battle.
constexpr TotemSetEffect kLastBattleEffect = TotemSetEffect::BonusFollower;

// Until that tutorial step is complete, scripted graphs replace the fighter's own pattern, one for
// the fighter the player selected and another for the rest.
std::string GraphOf(const UserFighterData& fighter, int slot) {
  if (ScenarioManager::IsComplete(MainScenarioType::TUTO_INGAME_3)) return fighter.pattern();
  return slot == GameManager::currentStage->SelectFighter ? "tuto_player" : "tuto_enemy2";
}

/// The field of a status that totems raise by a fraction.
float InDataFighter::* FractionOf(UnitStatus status) {
  static const std::map<UnitStatus, float InDataFighter::*> kFields{
      {UnitStatus::Speed, &InDataFighter::Speed},
      {UnitStatus::AtkRate, &InDataFighter::AtkRate},
      {UnitStatus::Casting, &InDataFighter::Casting},
      {UnitStatus::RecoveryHp, &InDataFighter::RecoveryHp},
      {UnitStatus::CriProb, &InDataFighter::CriProb},
      {UnitStatus::CriPower, &InDataFighter::CriPower},
      {UnitStatus::DrainPower, &InDataFighter::DrainPower},
      {UnitStatus::ResistAll, &InDataFighter::ResistAll},
      {UnitStatus::ResistStun, &InDataFighter::ResistStun},
      {UnitStatus::ResistLightning, &InDataFighter::ResistLightning},
      {UnitStatus::ResistPoison, &InDataFighter::ResistPoison},
      {UnitStatus::ResistBurn, &InDataFighter::ResistBurn},
      {UnitStatus::ResistFear, &InDataFighter::ResistFear},
      {UnitStatus::ResistSleep, &InDataFighter::ResistSleep},
      {UnitStatus::ResistSilence, &InDataFighter::ResistSilence},
      {UnitStatus::ResistFrozen, &InDataFighter::ResistFrozen},
  };
  const auto found = kFields.find(status);
  // Null tells AddStatus that the status has no such field, and the value is then ignored.
  return found == kFields.end() ? nullptr : found->second;
}

}  // namespace

Shared<InDataFighter> InDataFighter::Create(int fighterID, int slot) {
  const auto userData = UserFighterData::GetData(fighterID, slot);
  return Create(userData, userData->localData(), slot);
}

Shared<InDataFighter> InDataFighter::Create(const Shared<UserFighterData>& userData, const Shared<Data_Fighter>& data,
                                            int slot) {
  const auto record = MakeShared<InDataFighter>();
  record->fighterData = userData;
  record->localData = data;
  record->fighterID = data->FighterID;
  record->name = userData->name();
  record->slot = slot;

  const auto tribe = userData->tribeData();
  // The tribe raises AtkPower and Hp by a fraction, and the cast cuts off the rest: 0.5 on a base
  // of 101 gives 151.5, stored as 151. The stats below it are plain sums.
  record->AtkPower = static_cast<int>((tribe->AtkPower + 1) * data->AtkPower);
  record->Hp = static_cast<int>((tribe->Hp + 1) * data->Hp);
  record->Speed = data->Speed + tribe->Speed;
  record->CriProb = data->CriProb + tribe->CriProb;
  record->CriPower = data->CriPower + tribe->CriPower;
  record->MaxStamina = static_cast<int>(tribe->Stamina + data->Stamina);
  record->RecoveryStamina = ConfigData::ADD_STAMINA;
  record->curHp = data->Hp;
  record->curStamina = data->Stamina;

  record->curNode = record->startNode = Data_Pattern::GetStartNode(GraphOf(*userData, slot));
  for (const int skillID : {userData->SkillID1, userData->SkillID2, userData->SkillID3}) {
    // An id of 0 is an empty skill slot, so the list may be shorter than three.
    if (skillID != 0) record->skillIDList.push_back(skillID);
  }
  return record;
}

void InDataFighter::ResetData() {
  jumpType = JumpType::None;
  isBlock = atkTime = isPlayAI = false;
  curHp = Hp;
  curStamina = MaxStamina;
  curSkill = nullptr;
  // A nextAITime of 0 makes IsDue draw a new wait on its next call, so a decision does not come at
  // once.
  curAITime = nextAITime = curSpeed = curStiffDelay = curKnockPower = 0;
  curHitCount = Shield = 0;
  curNode = startNode;
}

// Adds on top of the present stats, so a second call with the same deck would count it twice.
void InDataFighter::SetTotem(const UserTotemDeckData& deck) {
  float atk = 0;
  float hp = 0;
  // Has to come before the two AddStatus calls, as atk and hp are still 0 until GetStatus has had
  // them.
  const auto entries = InDataStatus::GetStatus(deck, atk, hp);
  AddStatus(UnitStatus::AtkPower, atk);
  AddStatus(UnitStatus::Hp, hp);
  for (const InDataStatus& entry : entries) {
    if (!entry.IsTotemSet) {
      AddStatus(entry.StatusType, entry.StatusValue);
    } else if (const auto set = Data_TotemSet::GetData(entry.TotemCategory, entry.TotemGrade);
               set->setEffect() <= kLastBattleEffect) {
      totemSetList.push_back(set);
    }
  }
}

void InDataFighter::AddStatus(UnitStatus statusType, float value) {
  // Whole-number stats lose the fraction of each addition: two of 1.5 add 2 in total, not 3.
  const int whole = static_cast<int>(value);
  switch (statusType) {
    case UnitStatus::AtkPower:
      AtkPower += whole;
      break;
    case UnitStatus::Hp:
      Hp += whole;
      break;
    case UnitStatus::Stamina:
      MaxStamina += whole;
      // Raising the maximum also refills the current stamina.
      curStamina = MaxStamina;
      break;
    case UnitStatus::RecoveryStamina:
      RecoveryStamina += whole;
      break;
    default:
      if (const auto field = FractionOf(statusType)) this->*field += value;
  }
}

Shared<Data_TotemSet> InDataFighter::GetTotemSet(TotemSetEffect effect) const {
  for (const auto& set : totemSetList) {
    if (set->setEffect() == effect) return set;
  }
  return nullptr;
}

// A replacement takes the old buff's place in the list, so positions do not shift; a new type goes
// to the end.
void InDataFighter::AddBuff(const Shared<InDataBuff>& buff) {
  const auto held = std::ranges::find(mBuffs, buff->type(), &InDataBuff::type);
  if (held == mBuffs.end()) {
    mBuffs.push_back(buff);
    return;
  }
  // A replaced buff gets no end handling, but what it added must not stay.
  WithdrawLifeSteal(**held);
  *held = buff;
}

void InDataFighter::WithdrawLifeSteal(InDataBuff& buff) {
  // Clearing the flag in the same step makes a second call harmless: 0.5 less a buff of 0.2 leaves
  // 0.3, and stays there. The floor of 0 keeps the drain from turning negative.
  if (std::exchange(buff.isAdded, false)) DrainPower = std::max(0.0f, DrainPower - buff.buffValue);
}

void InDataFighter::RemoveBuff(BuffType type) {
  if (const auto* buff = FindBuff(type)) (*buff)->buffStat = BuffState::End;
}

void InDataFighter::RemoveStateBuff() {
  for (const auto& buff : mBuffs) {
    if (ConfigData::stateBuffSet.contains(buff->type())) buff->buffStat = BuffState::End;
  }
}

void InDataFighter::RemoveAllDebuff() {
  for (const auto& buff : mBuffs) {
    // The set is keyed one below the table's IconID, so icon 5 is looked up as 4.
    if (ConfigData::debuffIconSet.contains(buff->data->IconID - 1)) buff->buffStat = BuffState::End;
  }
}

void InDataFighter::RemoveBuff(int idx) {
  // A position outside the list is ignored. Later buffs move down by one, which matters to a loop
  // over positions. DrainPower is not touched here, so a LifeSteal amount has to be withdrawn
  // separately.
  if (idx >= 0 && idx < BuffCount()) mBuffs.erase(mBuffs.begin() + idx);
}

Shared<InDataBuff> InDataFighter::GetBuff(BuffType type) const {
  const auto* buff = FindBuff(type);
  return buff ? *buff : nullptr;
}

// The pointer leads into mBuffs, so it must not be kept across an add or an erase.
const Shared<InDataBuff>* InDataFighter::FindBuff(BuffType type) const {
  for (const auto& buff : mBuffs) {
    if (buff->type() == type) return &buff;
  }
  return nullptr;
}

// With a value of 10 and a buffValue of 0.5, Add gives 10.5, Percent 15 and Overwrite 0.5. An
// Overwrite of 0 or less leaves the value alone.
float InDataFighter::ApplyBuffStatus(BuffType type, float value) const {
  const auto* held = FindBuff(type);
  if (!held) return value;
  const InDataBuff& buff = **held;
  switch (buff.data->applyType()) {
    case ApplyType::Basic:
    case ApplyType::Add:
      return value + buff.buffValue;
    case ApplyType::Percent:
      return value * (1 + buff.buffValue);
    case ApplyType::Overwrite:
      return buff.buffValue > 0 ? buff.buffValue : value;
    default:
      return value;
  }
}

}  // namespace pomble
