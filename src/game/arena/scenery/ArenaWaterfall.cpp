/*
 * Raises the pool and fades in the torrent, holds them for the area's Duration, then lowers and
 * fades them out. The pool itself affects the fighters, through its trigger. The ambient sound is
 * separate and lasts from OnStart until the arena is disabled.
 */
#include "game/arena/scenery/ArenaWaterfall.h"

#include "game/core/SoundManager.h"
#include "game/core/TimeScaleManager.h"

namespace pomble {
namespace {

constexpr float kRaisedY = -3.8f;
constexpr float kSunkenY = -5.4f;
constexpr float kMoveSeconds = 1;
constexpr float kAmbienceFade = 0.5f;

}  // namespace

POMBLE_COMPONENT(ArenaWaterfall);

void ArenaWaterfall::Bind(Binder& bind) {
  ArenaBase::Bind(bind);
  BIND(gimmick, torrent);
}

void ArenaWaterfall::OnStart() {
  mSound = SoundManager::instance();
  mSound->PlayLoop(SFXType::AmbWaterFallLoop);
}

void ArenaWaterfall::OnDisable() {
  // mSound is still null if the arena is disabled before it has started.
  if (mSound) mSound->EndLoop(SFXType::AmbWaterFallLoop, kAmbienceFade);
}

Routine ArenaWaterfall::Excute() {
  co_await TimeScaleManager::YieldSec(areaData->CastingTime);
  // Set before the pool is switched on, since its trigger reads the duration for the buff it
  // gives.
  gimmick->duration = areaData->Duration;
  gimmick->SetActive(true);
  Tween::LocalMoveY(gimmick, kRaisedY, kMoveSeconds);
  Tween::Fade(torrent, 1, kMoveSeconds);
  co_await TimeScaleManager::YieldSec(areaData->Duration);

  Tween::LocalMoveY(gimmick, kSunkenY, kMoveSeconds);
  Tween::Fade(torrent, 0, kMoveSeconds);
  // Lets the pool sink fully before it is switched off.
  co_await TimeScaleManager::YieldSec(kMoveSeconds);
  gimmick->SetActive(false);
}

}  // namespace pomble
