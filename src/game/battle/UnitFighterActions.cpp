/*
 * Runs a fighter's actions and skills, one routine at a time. Act checks a request against CostOf,
 * takes the stamina, breaks off what is running and starts ActProcess, which goes back to Idle at
 * the end. `data->curAction` names the running action, and CancelAct reads it to find whose Exit
 * to call, so it must not change before the old action is cancelled. ExcuteSkill enters past the
 * checks and leaves the ending to the skill.
 */
#include "game/arena/ItemTalkbox.h"
#include "game/battle/ActBase.h"
#include "game/battle/UnitFighter.h"
#include "game/core/SUtil.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Act.h"
#include "game/skills/SkillBase.h"

namespace pomble {

// An empty result means that the action is impossible now, while 0 means that it is free.
// InfinityStamina waives the price of ordinary actions but not that of a skill.
std::optional<float> UnitFighter::CostOf(UnitAction act) const {
  const auto banned = ConfigData::banWeaponActionDic.find(weapon->type());
  if (banned != ConfigData::banWeaponActionDic.end() && banned->second.contains(act)) return std::nullopt;
  if (act == UnitAction::UseSkill) {
    if (!data->curSkill || data->HasBuff(BuffType::Silence)) return std::nullopt;
    return data->curSkill->data->Stamina;
  }
  const bool isJump = act == UnitAction::JumpAttack || act == UnitAction::JumpNear || act == UnitAction::JumpFar;
  if (!FindAct(act) || (isJump && data->HasBuff(BuffType::Swamp))) return std::nullopt;
  return data->HasBuff(BuffType::InfinityStamina) ? 0 : Data_Act::GetData(act)->Stamina;
}

void UnitFighter::Act(UnitAction act, bool isForce) {
  // Rolled before CostOf, so that bans are judged by the weapon left in the hand.
  if (act == UnitAction::Knock && Random::Value() > 0.5f) DropWeapon();
  const auto isRuledOut = [this, act] { return !isAlive() && act != UnitAction::Knock; };
  const auto cost = CostOf(act);
  if (isRuledOut() || !cost || (!isForce && (data->curStamina < *cost || isAirborne()))) return;
  // A forced action may cost more than is left: a price of 30 with 10 in hand leaves 0, not -20.
  data->curStamina = std::max(0.0f, data->curStamina - *cost);
  CancelAct(true);
  // Breaking off a skill can fell the fighter: a nut goes off in its hand.
  if (isRuledOut()) return;
  // Set before the start, because the routine's first step may run at once.
  data->curAction = act;
  StartAction(ActProcess(act));
}

// An empty handle is not stored, or it would overwrite that of an action started within the first
// step.
void UnitFighter::StartAction(Routine routine) {
  // Its first step may already have given way to another action.
  if (const RoutineHandle run = StartRoutine(std::move(routine))) mActProcess = run;
}

std::shared_ptr<ActBase> UnitFighter::FindAct(UnitAction act) const {
  if (act == UnitAction::Attack && holdsFloorWeapon()) return weapon->act;
  const auto found = mActDic.find(act);
  return found == mActDic.end() ? nullptr : found->second;
}

Routine UnitFighter::ActProcess(UnitAction act) {
  // The run shares what it runs, since a weapon may break or change hands in the middle of its attack.
  if (act == UnitAction::UseSkill) {
    const auto skill = data->curSkill;
    talkbox->Show_UseSkill(skill->data->SkillID, skill->castTime());
    co_await skill->Casting();
  } else {
    const auto action = FindAct(act);
    co_await action->Act();
  }
  data->curAction = UnitAction::Idle;
  if (act != UnitAction::Knock) anim->ChangeMotion(UnitMotion::Idle);
  // A cancelled routine never gets here, so hits that keep breaking off actions go on adding up.
  hitCount = 0;
}

void UnitFighter::CancelAct(bool isIdle) {
  StopAllRoutines();
  if (data->curAction == UnitAction::UseSkill) {
    if (const auto skill = data->curSkill) skill->Exit();
  } else if (const auto action = FindAct(data->curAction); action && !isFree()) {
    action->Exit();
  }
  // Stop, for one, switches the collider off; a living fighter must be touchable again.
  colBody->SetEnabled(isAlive());
  if (isIdle) data->curAction = UnitAction::Idle;
  Halt();
}

void UnitFighter::Idle() {
  Halt();
  data->curAction = UnitAction::Idle;
  anim->ChangeMotion(UnitMotion::Idle);
}

void UnitFighter::Stop() {
  data->isPlayAI = false;
  data->curAction = UnitAction::Idle;
  colBody->SetEnabled(false);
  // The vertical speed stays, so a fighter felled in mid-air keeps rising or falling.
  rigid->SetVelocity({0, rigid->velocity().y});
}

Routine UnitFighter::WaitForHitFrame() {
  // Waits at least one step, then clears the flag as it reads it, so one striking frame releases
  // one wait.
  do {
    co_await NextStep();
  } while (!std::exchange(data->atkTime, false));
}

Routine UnitFighter::WaitForMotion(float fraction) { return SUtil::WaitForComplete(anim->anim, fraction); }

Routine UnitFighter::WaitForLanding() {
  while (isAirborne()) co_await NextStep();
}

std::shared_ptr<SkillBase> UnitFighter::FindSkill(int skillID) const {
  for (const auto& skill : mSkillList) {
    if (skill->data->SkillID == skillID) return skill;
  }
  return nullptr;
}

bool UnitFighter::HasSkill(int skillID) const { return FindSkill(skillID) != nullptr; }

void UnitFighter::AddSkill(int skillID) {
  if (HasSkill(skillID)) return;
  if (auto skill = SkillBase::Create(skillID, *this)) mSkillList.push_back(std::move(skill));
}

void UnitFighter::SetSkill(int skillID) {
  if (auto skill = FindSkill(skillID)) data->curSkill = std::move(skill);
}

void UnitFighter::ExcuteSkill(int skillID) {
  AddSkill(skillID);
  // Create may yield nothing for this ID. Leaving here spares the current action.
  if (!HasSkill(skillID)) return;
  // Must precede SetSkill: CancelAct calls Exit on curSkill, which has to be the old skill still.
  CancelAct(true);
  SetSkill(skillID);
  ChangePosZ(ConfigData::FRONT_Z);
  // A striking frame left over from the broken-off motion would release the skill's first
  // WaitForHitFrame too early.
  data->atkTime = false;
  Look(true);
  data->curAction = UnitAction::UseSkill;
  StartAction(SkillProcess(data->curSkill));
}

Routine UnitFighter::SkillProcess(std::shared_ptr<SkillBase> skill) {
  co_await skill->Excute();
  skill->Exit();
}

}  // namespace pomble
