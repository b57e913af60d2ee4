/*
 * Eases a backdrop plane towards a place and a scale worked out from the view. Each call covers a
 * fixed share of what is left, so the motion slows as it nears its target.
 */
#include "game/arena/scenery/BackgroundLayer.h"

namespace pomble {
namespace {

constexpr float kCloseEnough = 0.01f;
constexpr float kMoveShare = 0.1f;
constexpr float kZoomShare = 0.175f;

}  // namespace

POMBLE_COMPONENT(BackgroundLayer);

void BackgroundLayer::Bind(Binder& bind) {
  BIND_ATTRS(offset, movementScale, verticalSensitivity, horizontalSensitivity);
}

void BackgroundLayer::SetPos(Vec2 dir) {
  const Vec2 target = dir * Vec2{horizontalSensitivity, verticalSensitivity} * movementScale + offset;
  const Vec2 position = node().localPosition();
  // From 0 towards 1 it goes to 0.1, then 0.19. Within 0.01 it rests, sparing endless tiny moves.
  if (Distance(position, target) > kCloseEnough) node().SetLocalPosition(Lerp(position, target, kMoveShare));
}

void BackgroundLayer::SetZoom(float range) {
  // A movementScale of 0.5 and a range of 0.2 aim at scale 1.1; a plane with 0 aims at 1 whatever
  // the range.
  const float target = movementScale * range + 1;
  node().SetScale(Lerp(node().scale(), Vec2{target, target}, kZoomShare));
}

}  // namespace pomble
