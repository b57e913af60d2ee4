/*
 * Brings dead fighters near the drop point back with part of their health, then waits for its
 * animation before it clears the blur. Process chooses the fighters and CheckHit revives them one
 * by one.
 */
#include "game/skills/SpellRevive.h"

#include "game/core/SUtil.h"
#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

constexpr float kRange = 1.5f;

}  // namespace

POMBLE_COMPONENT(SpellRevive);

void SpellRevive::Bind(Binder& bind) { BIND(trnCoverLight, anim); }

Routine SpellRevive::Process() {
  node().SetPosition({position.x, kGroundY}, ConfigData::NORMAL_Z);
  trnCoverLight->SetPosition({}, 0);
  BlurOn();
  Sound(SFXType::Revive);
  HitStop(0.1f, 0.5f);
  for (const auto& unit : IngameEnv::instance->unitList) {
    const bool isNear = std::abs(unit->position().x - position.x) <= kRange;
    // CheckHit sets isPlayAI, so a fighter raised here is passed over by a later revive for as
    // long as that flag stays set.
    if (isNear && !unit->isAlive() && !unit->data->isPlayAI) CheckHit(*unit);
  }
  co_await SUtil::WaitForComplete(anim);
  BlurOff();
  co_await Seconds(0.8f);
}

void SpellRevive::CheckHit(UnitFighter& target) const {
  if (IngameEnv::instance->gameState != GameState::Play) return;
  target.ResetAll();
  target.data->isPlayAI = true;
  // Healing does nothing for the fallen.
  target.data->curHp = 1;
  // With a value of 0.3 and a health stat of 200 this asks for 60, on top of the 1 point set
  // above.
  RoleManager::Heal(target, RoundToInt(value() * target.GetStatus(UnitStatus::Hp)), true);
  EffectManager::ShowEffect(EffectType::Revive, {target.position().x, kGroundY});
}

}  // namespace pomble
