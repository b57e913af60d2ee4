/*
 * Holds what the arenas share: drifting clouds, the area's data and the blur. SetData looks up the
 * area and, if it has a hazard time, draws the first quiet spell. SetBlur replaces a single blend
 * routine, which moves the panel's radius and colour together.
 */
#include "game/arena/scenery/ArenaBase.h"

namespace pomble {
namespace {

/// Tiles a second.
constexpr float kCloudSpeed = 0.075f;
/// Screen units of blur for each unit of size.
constexpr float kRadiusPerSize = 2.5f;
constexpr Color kBlurredTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void ArenaBase::Bind(Binder& bind) {
  BIND(layerList, crowdParent, goBlur);
  BIND_ATTRS(crowdLineList, frontCrowdPos);
  bind.Optional("matCloud", matCloud);
}

void ArenaBase::Update() {
  if (matCloud) matCloud->tileOffset.x += Time::delta() * kCloudSpeed;
}

void ArenaBase::SetData(int areaID) {
  areaData = Data_Area::GetData(areaID);
  // An area that is not found, or whose least time is 0, draws nothing and leaves targetAppearTime
  // as it was.
  if (areaData && areaData->MinAppearTime > 0) DrawAppearTime();
}

void ArenaBase::DrawAppearTime() { targetAppearTime = Random::Range(areaData->MinAppearTime, areaData->MaxAppearTime); }

void ArenaBase::SetBlur(bool isBlur, float duration, float sizeX, float sizeY) {
  // Two blends at once would both write the panel, so the old one stops before the new one reads
  // its starting values.
  setBlurPanel.Stop();
  setBlurPanel = StartRoutine(CoSetBlur(isBlur, duration, {sizeX, sizeY}));
}

Routine ArenaBase::CoSetBlur(bool isBlur, float duration, Vec2 size) {
  const Vec2 fromRadius = goBlur->radius;
  const Color fromColor = goBlur->color;
  const Vec2 radius = isBlur ? size * kRadiusPerSize : Vec2{};
  const Color color = isBlur ? kBlurredTint : kWhite;
  if (isBlur) goBlur->SetActive(true);
  co_await NextFrame();
  // A duration of 0 skips the loop, and with it the division; the final values are then set after
  // one frame.
  for (float elapsed = 0; elapsed < duration; elapsed += Time::unscaledDelta()) {
    goBlur->radius = Lerp(fromRadius, radius, elapsed / duration);
    goBlur->color = Lerp(fromColor, color, elapsed / duration);
    co_await NextFrame();
  }
  // The loop ends before the blend reaches its full share, so the exact targets are set here. The
  // panel is switched off only once it is clear.
  goBlur->radius = radius;
  goBlur->color = color;
  goBlur->SetActive(isBlur);
}

}  // namespace pomble
