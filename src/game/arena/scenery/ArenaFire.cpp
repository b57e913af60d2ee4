/*
 * Runs two independent routines. One starts on creation and endlessly sweeps the mountain light
 * through its colours; the other, Excute, waits out the casting time and then opens vents at
 * random places, taking them from magmaList in turn.
 */
#include "game/arena/scenery/ArenaFire.h"

#include "game/core/TimeScaleManager.h"

namespace pomble {
namespace {

constexpr int kFewestEruptions = 2;
constexpr int kMostEruptions = 3;
constexpr float kEruptionInterval = 0.5f;

/// The colour at `fraction`, 0..1, of evenly spaced stops.
Color GradientAt(const std::vector<Color>& stops, float fraction) {
  // With three stops, a fraction of 0.75 gives place 1.5, halfway between the second and the
  // third. At fraction 1 the cap on `from` keeps the next index in range and yields the last stop.
  const float place = fraction * static_cast<float>(stops.size() - 1);
  const size_t from = std::min(static_cast<size_t>(place), stops.size() - 2);
  return Lerp(stops[from], stops[from + 1], place - static_cast<float>(from));
}

}  // namespace

POMBLE_COMPONENT(ArenaFire);

void ArenaFire::Bind(Binder& bind) {
  ArenaBase::Bind(bind);
  BIND(mountainLightRenderer, magmaList);
  BIND_ATTRS(mountainLightColor);
  // GradientAt takes 2 from an unsigned size, which would wrap round with a single colour.
  if (mountainLightColor.size() < 2) bind.Fail("mountainLightColor needs two colours or more");
}

void ArenaFire::OnCreate() { StartRoutine(CoMountainLight()); }

Routine ArenaFire::CoMountainLight() {
  for (;;) {
    // Each sweep takes between a third and two thirds of a second, then starts again from the
    // first colour.
    const float speed = Random::visual().Range(1.5f, 3.0f);
    for (float fraction = 0; fraction <= 1; fraction += speed * Time::delta()) {
      mountainLightRenderer->color = GradientAt(mountainLightColor, fraction);
      co_await NextFrame();
    }
  }
}

Routine ArenaFire::Excute() {
  co_await TimeScaleManager::YieldSec(areaData->CastingTime);
  // The upper bound is exclusive, hence the 1 added: two or three eruptions.
  int eruptions = Random::Range(kFewestEruptions, kMostEruptions + 1);
  for (float budget = areaData->Duration; budget > 0; --budget) {
    co_await TimeScaleManager::YieldSec(kEruptionInterval);
    // The count is tested before it drops, so with 2 the first two passes erupt and the third
    // leaves.
    if (IsBattleOver() || eruptions-- == 0) break;
    MagmaExp(RandomStrikeX());
  }
}

void ArenaFire::MagmaExp(float posX) {
  magmaList[mCurMagmaIdx]->Create(posX);
  // Wraps to the first vent after the last, so magmaList must not be empty.
  mCurMagmaIdx = (mCurMagmaIdx + 1) % magmaList.size();
}

}  // namespace pomble
