/*
 * Darkens the scene, starts the rain and then, second by second, rolls for a lightning strike at a
 * random place until the time is up or the battle ends. Excute runs the storm, while each bolt
 * runs in a routine of its own, so the storm's clock does not wait for it. A bolt flashes, knocks
 * the fighters near it, gives them a buff and lifts Sleep and Frozen.
 */
#include "game/arena/scenery/ArenaJungle.h"

#include "game/battle/InDataBuff.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/UnitFighter.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeScaleManager.h"
#include "game/state/UserAreaStageData.h"

namespace pomble {
namespace {

/// A beginner's first stage is spared.
constexpr int kFirstStormyStage = 2;
constexpr float kGloom = 0.5f;
constexpr float kRainSoundFade = 1.5f;
/// For each second of rain.
constexpr float kLightningChance = 0.3f;
constexpr float kLightningRange = 1.5f;
constexpr int kLightningBuffID = 76;

}  // namespace

POMBLE_COMPONENT(ArenaJungle);

void ArenaJungle::Bind(Binder& bind) {
  ArenaBase::Bind(bind);
  BIND(rainParticle, rainCorver, lightningCover, trnLightning);
}

void ArenaJungle::UpdateArena() {
  // On an earlier stage the base's step is not run at all. currentStage must be set by the time
  // this is called.
  if (GameManager::currentStage->StageID >= kFirstStormyStage) HazardArena::UpdateArena();
}

Routine ArenaJungle::Excute() {
  const float castTime = areaData->CastingTime;
  ShowCover(rainCorver, kGloom, castTime);
  rainParticle->Play();
  SoundManager::instance()->PlayLoop(SFXType::RainLoop, kRainSoundFade);
  co_await TimeScaleManager::YieldSec(castTime);

  // Each pass waits a second before it rolls, so a Duration of 10 gives ten rolls and, at 0.3
  // each, three strikes on average.
  for (float left = areaData->Duration; left > 0; --left) {
    co_await TimeScaleManager::YieldSec(1);
    // Breaks rather than returns, so that the cover, the loop sound and the rain are still wound
    // down below.
    if (IsBattleOver()) break;
    if (Random::Value() < kLightningChance) Lightning(RandomStrikeX());
  }

  HideCover(rainCorver, castTime);
  // Rain and sound last through the first half of the brightening.
  co_await TimeScaleManager::YieldSec(castTime / 2);
  SoundManager::instance()->EndLoop(SFXType::RainLoop, kRainSoundFade);
  rainParticle->Stop();
}

void ArenaJungle::Lightning(float pos) {
  // All bolts share one node and one cover, so a new strike replaces one still running.
  mLightning.Stop();
  mLightning = StartRoutine(CoLightning(pos));
}

Routine ArenaJungle::CoLightning(float pos) {
  trnLightning->SetLocalPosition({pos, trnLightning->localPosition().y});
  // Finishes the fade of an earlier flash, which could otherwise still be changing the cover when
  // the new one lights it.
  Tween::CompleteAll(lightningCover);
  co_await Seconds(0.5f);

  lightningCover->color = kWhite;
  lightningCover->SetActive(true);
  HideCover(lightningCover, 0.1f, Ease::OutCubic);
  trnLightning->SetActive(true);
  co_await Seconds(0.033f);

  SoundManager::instance()->PlaySFX(SFXType::Thunder1);
  TimeScaleManager::instance->ChangeScaleImpact(0.1f, 0.4f, 0.15f);
  CameraController::instance->Shake(0.5f, 3, {0, 1}, 6);
  for (const auto& unit : IngameEnv::instance->livingFighters()) {
    const float distance = std::abs(unit->position().x - trnLightning->position().x);
    // Only horizontal distance counts, and the edge is included: a bolt at 2 hits a fighter at
    // 3.5. One whose body collider is off is spared.
    if (unit->colBody->enabled() && distance <= kLightningRange) CheckHit(*unit);
  }
  co_await Seconds(0.2f);
  trnLightning->SetActive(false);
}

void ArenaJungle::CheckHit(UnitFighter& target) {
  target.Act(UnitAction::Knock, true);
  RoleManager::ApplyBuff(target, InDataBuff::Create(nullptr, kLightningBuffID));
  RoleManager::RemoveBuff(target, BuffType::Sleep);
  RoleManager::RemoveBuff(target, BuffType::Frozen);
}

}  // namespace pomble
