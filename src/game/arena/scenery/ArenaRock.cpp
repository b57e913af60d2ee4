/*
 * Stages an earthquake in two steps: a sideways tremor for the casting time as a warning, then one
 * upright jolt that disarms and knocks every living fighter on the ground. Both go through
 * ShakeFloor.
 */
#include "game/arena/scenery/ArenaRock.h"

#include "game/battle/IngameEnv.h"
#include "game/battle/UnitFighter.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeScaleManager.h"

namespace pomble {
namespace {

constexpr float kKnockPower = 0.5f;

}  // namespace

POMBLE_COMPONENT(ArenaRock);

void ArenaRock::Bind(Binder& bind) {
  ArenaBase::Bind(bind);
  BIND(trnFloor, rubbleParticle, dustParticle);
}

Routine ArenaRock::Excute() {
  const float castTime = areaData->CastingTime;
  // The cast drops the fraction: 2.5 seconds gives a vibrato of 2.
  ShakeFloor(castTime, {0.1f, 0}, static_cast<int>(castTime));
  rubbleParticle->Play();
  co_await TimeScaleManager::YieldSec(castTime);
  SoundManager::instance()->PlaySFX(SFXType::Earth2);
  // The sound leads the jolt by a tenth of a second.
  co_await TimeScaleManager::YieldSec(0.1f);

  ShakeFloor(0.5f, {0, 0.15f}, 15);
  rubbleParticle->Stop();
  dustParticle->Play();
  for (const auto& unit : IngameEnv::instance->livingFighters()) {
    // Being in the air at this one moment is enough to escape; there is no second check.
    if (unit->isAirborne()) continue;
    unit->DropWeapon();
    // Set before Act, so that the power is in place when the knock starts.
    unit->data->curKnockPower = kKnockPower;
    unit->Act(UnitAction::Knock, true);
  }
  co_await TimeScaleManager::YieldSec(1);
}

void ArenaRock::ShakeFloor(float seconds, Vec2 strength, int vibrato) {
  // Without the fade the tremor keeps its strength to the end instead of dying away before the
  // jolt.
  Tween::Shake(trnFloor, seconds, {.strength = strength, .vibrato = vibrato, .randomness = 0, .fadeOut = false});
}

}  // namespace pomble
