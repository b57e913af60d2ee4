/*
 * Tweens the target to a wider, flatter scale on press and back with an elastic ease on release,
 * each time killing the tweens still running on it.
 */
#include "game/ui/TouchBouncer.h"

namespace pomble {
namespace {

constexpr Vec2 kSquash{1.05f, 0.95f};
constexpr float kSquashTime = 0.1f;
constexpr float kWobbleTime = 0.5f;

}  // namespace

POMBLE_COMPONENT(TouchBouncer);

void TouchBouncer::Bind(Binder& bind) {
  targetTransform = node();
  bind.Optional("targetTransform", targetTransform);
}

Vec2 TouchBouncer::restScale() {
  // Read once, before the first squash, so that a press during a wobble does not take the
  // distorted scale for the resting one.
  if (!mRestScale) mRestScale = targetTransform->scale();
  return *mRestScale;
}

void TouchBouncer::OnPointerDown(const PointerEvent&) {
  Tween::KillAll(targetTransform);
  Tween::Scale(targetTransform, restScale() * kSquash, kSquashTime).SetEase(Ease::OutCubic);
}

void TouchBouncer::OnPointerUp(const PointerEvent&) {
  Tween::KillAll(targetTransform);
  targetTransform->SetScale(restScale() * kSquash);
  Tween::Scale(targetTransform, restScale(), kWobbleTime).SetEase(Ease::OutElastic);
}

}  // namespace pomble
