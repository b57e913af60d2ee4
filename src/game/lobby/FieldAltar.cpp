/*
 * Shows the altar that fits the player's totem steps, and moves it between its normal pose and a
 * closer one under a spotlight. Each change of mode first ends the tweens that still run, so a
 * quick switch back starts from the pose reached so far.
 */
#include "game/lobby/FieldAltar.h"

#include "game/state/UserInfoData.h"

namespace pomble {
namespace {

constexpr float kPoseTime = 0.25f;

}  // namespace

POMBLE_COMPONENT(FieldAltar);

void FieldAltar::Bind(Binder& bind) {
  FieldBase::Bind(bind);
  BIND(sprDark, sprLight, sprAltar);
  BIND_ATTRS(altarSprites);
}

void FieldAltar::UpdateInfo() {
  const auto me = UserInfoData::me();
  // TotemStep counts from 1, so step 3 takes the sprite at index 2. Before there is user data the
  // first sprite is used.
  sprAltar->sprite = altarSprites.at(me ? me->levelData()->TotemStep - 1 : 0);
}

void FieldAltar::SetTotemManageMode(bool isShow) {
  const Ease ease = isShow ? Ease::OutSine : Ease::OutCirc;
  Tween::KillAll(node());
  Tween::LocalMoveY(node(), isShow ? -0.65f : 0, kPoseTime).SetEase(ease);
  Tween::Scale(node(), isShow ? 1.1f : 1, kPoseTime).SetEase(ease);
  // This changes at once and is not tweened. UpdateLayer reads it for the zoom and the shift of
  // the layers.
  range = isShow ? -0.2f : 0;

  for (const auto& overlay : {sprDark, sprLight}) {
    Tween::KillAll(overlay);
    if (isShow) {
      overlay->SetActive(true);
    } else {
      // An overlay is switched off only after it has faded, or it would vanish at once.
      Tween::Fade(overlay, 0, kPoseTime).OnComplete(Guarded([overlay] { overlay->SetActive(false); }));
    }
  }
  if (!isShow) return;
  Tween::Fade(sprDark, 0.5f, 1.2f * kPoseTime).SetEase(Ease::InOutSine);
  // The light starts 0.125 seconds late and ends at 0.5, after the dark has finished at 0.3.
  Tween::Fade(sprLight, 0.35f, 1.5f * kPoseTime).SetDelay(0.5f * kPoseTime).SetEase(Ease::InOutSine);
}

}  // namespace pomble
