/*
 * Runs the buff skills as coroutines that give the caster its buff around a pose or a roar.
 */
#include "game/skills/BuffSkills.h"

#include "game/skills/Combat.h"

namespace pomble {

using namespace combat;

Routine QuickBuffSkill::Excute() {
  Bless();
  if (mAura == Aura::Shown) ShowAura();
  Sound(mSound);
  co_await GroundSeconds(stay());
}

Routine RoarBuffSkill::Excute() {
  BuffSelf(data->BuffID, data->Value1, data->Value2);
  co_await Roar();
  ShowOn(*fighter, mIcon);
  Sound(SFXType::Magic1);
  Sound(SFXType::Ciritical);
  co_await fighter->WaitForMotion();
}

Routine SkillElectricAmor::Excute() {
  co_await Roar();
  ShowAura();
  BuffSelf(data->BuffID, 0, data->Value2);
  Sound(SFXType::Ciritical);
  BuffSelf(static_cast<int>(data->Value1));
  co_await Finish();
}

// The second buff goes whenever the skill exits, while the first, given for Value2 seconds, is
// left to run.
void SkillElectricAmor::Exit() {
  SkillBase::Exit();
  RoleManager::RemoveBuff(*fighter, BuffType::AntiLightning);
}

}  // namespace pomble
