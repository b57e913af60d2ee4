/*
 * Picks a target near the caster in Prepare, then lays a buff on it at the motion's hit frame.
 */
#include "game/skills/CurseSkills.h"

#include "game/skills/Combat.h"

namespace pomble {

void CurseSkill::Prepare() { fighter->SetTargetUnit(IngameEnv::instance->GetNearTarget(*fighter, 0)); }

Routine CurseSkill::Excute() {
  PlayRelease();
  if (mSound) combat::Sound(*mSound);
  co_await fighter->WaitForHitFrame();
  // The target is read only after the wait and may be null; the skill then still finishes.
  if (const auto target = fighter->targetUnit()) Afflict(*target);
  co_await Finish();
}

void CurseSkill::Afflict(UnitFighter& target) const {
  RoleManager::ApplyBuff(target, MakeBuff(data->BuffID, 0, data->Value1));
}

void StatusCurseSkill::Afflict(UnitFighter& target) const {
  RoleManager::ApplyBuff(target, MakeBuff(data->BuffID, data->Value1, data->Value2));
  combat::ShowOn(target, mIcon);
}

}  // namespace pomble
