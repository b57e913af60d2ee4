/*
 * Moves the two halves of a door to mirrored positions, with 0 as shut. Opening and closing both
 * go through Slide, which adds the sound and the shake and replaces any slide still under way.
 */
#include "game/collection/CollectionSelectStatue.h"

#include "game/core/CameraShaker.h"
#include "game/core/SoundManager.h"

namespace pomble {

POMBLE_COMPONENT(CollectionSelectStatue);

void CollectionSelectStatue::Bind(Binder& bind) {
  BIND(leftStatue, rightStatue, shaker);
  BIND_ATTRS(mStatueOpenXAmount, mOpenAnimDuration);
}

void CollectionSelectStatue::ShowOpenAnimation(Action<> onComplete) {
  Slide(mStatueOpenXAmount, 0.7f, mOpenAnimDuration).OnComplete(std::move(onComplete));
}

void CollectionSelectStatue::ShowCloseAnimation() {
  // A door that is already shut makes no sound and does not shake.
  if (leftStatue->anchoredPosition().x != 0) Slide(0, 1, mOpenAnimDuration - 0.1f);
}

void CollectionSelectStatue::ForceClose() {
  leftStatue->SetAnchoredX(0);
  rightStatue->SetAnchoredX(0);
}

Tween CollectionSelectStatue::Slide(float gap, float volume, float shakeTime) {
  SoundManager::instance()->PlaySFX(SFXType::CollectionOpen, volume);
  // A shake that was cut short leaves the door a little off its place.
  shaker->node().SetAnchoredPosition({});
  shaker->duration = shakeTime;
  shaker->Shake();
  StopTweens();
  Tween::AnchorPosX(leftStatue, -gap, mOpenAnimDuration);
  // Both halves take equally long, so the right one's tween can carry the callback for the pair.
  return Tween::AnchorPosX(rightStatue, gap, mOpenAnimDuration);
}

void CollectionSelectStatue::StopTweens() {
  Tween::KillAll(leftStatue);
  Tween::KillAll(rightStatue);
}

}  // namespace pomble
