// The few words in which skills, projectiles and spells say whom they reach and how a blow feels.
#pragma once

#include <cmath>
#include <ranges>

#include "game/battle/EffectManager.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/ResourceIngame.h"
#include "game/battle/RoleManager.h"
#include "game/battle/UnitFighter.h"
#include "game/core/SoundTypes.h"
#include "game/core/TimeScaleManager.h"
#include "game/data/ConfigData.h"

namespace pomble::combat {

/// How hard a heavy blow pushes, beyond its sender's own push.
inline constexpr float kHeavyKnock = 0.5f;
inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kSideways{1, 0};

void Sound(SFXType type, float volume = 1);
void HitStop(float startScale, float waitTime, float fadeTime = 0);
void Shake(float time, float power, Vec2 dir = kUp);
/// The hit-stop and shake of something that blows up.
void BlastImpact();
/// The same with the fire and the noise.
void Explode(Vec2 pos);
/// Shows an effect that moves with the fighter, in front of it.
void ShowOn(UnitFighter& fighter, EffectType type);

void KnockDown(UnitFighter& fighter);

/// Waits in time that stands still while the ground is stopped.
inline Routine GroundSeconds(float seconds) { return TimeScaleManager::YieldSec(seconds); }

/// The living fighters that pass the test. Each is judged only when the loop comes to it, since a blow on one can fell
/// another.
template <class Test>
auto LivingFighters(Test test) {
  return std::vector(IngameEnv::instance->unitList) |
         std::views::filter([test](const Ref<UnitFighter>& unit) { return unit->isAlive() && test(*unit); });
}

/// Those who can be touched within a circle.
inline auto FightersAround(Vec2 center, float radius) {
  return LivingFighters(
      [=](const UnitFighter& unit) { return unit.colBody->enabled() && Distance(unit.position(), center) <= radius; });
}

/// Those who can be touched within `range` of that x, however high they are.
inline auto FightersInColumn(float x, float range) {
  return LivingFighters(
      [=](const UnitFighter& unit) { return unit.colBody->enabled() && std::abs(unit.position().x - x) <= range; });
}

}  // namespace pomble::combat
