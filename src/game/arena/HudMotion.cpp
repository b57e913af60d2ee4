/*
 * Builds the scale tweens that panels share, and converts between world, canvas and pointer
 * positions through the main camera.
 */
#include "game/arena/HudMotion.h"

namespace pomble {

Tween Spring(NodeArg node, float from, float to, float seconds) {
  // An older tween left running would go on writing the scale against this one.
  Tween::KillAll(*node);
  node->SetScale(from);
  return Tween::Scale(node, to, seconds).SetEase(Ease::OutElastic);
}

Tween PopIn(NodeArg node, float seconds) {
  node->SetScale(0);
  return Tween::Scale(node, 1, seconds).SetEase(Ease::OutBack);
}

Tween PopOut(NodeArg node, float seconds) {
  Tween::KillAll(*node);
  return Tween::Scale(node, 0, seconds).SetEase(Ease::InBack);
}

Action<> Deactivate(NodeArg node) {
  return {*node, [target = &*node] { target->SetActive(false); }};
}

float CanvasUnitsPerWorldUnit() { return Screen::size().x / Camera::main().viewWidth; }

void ScaleWithWorld(NodeArg node) {
  constexpr float kDesignedFor = 80;
  // At 80 canvas units per world unit the scale is 1, at 120 it is 1.5.
  node->SetScale(CanvasUnitsPerWorldUnit() / kDesignedFor);
}

Vec2 PointerInWorld() { return Camera::main().ScreenToWorld(Input::pointer()); }

}  // namespace pomble
