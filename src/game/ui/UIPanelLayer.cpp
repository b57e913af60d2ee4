/*
 * Moves the layer a tenth of the remaining way each frame towards the tilt times its sensitivities
 * and scale, and rests once within 0.01 of it.
 */
#include "game/ui/UIPanelLayer.h"

namespace pomble {
namespace {

constexpr float kCloseEnough = 0.01f;
constexpr float kShareEachFrame = 0.1f;

}  // namespace

POMBLE_COMPONENT(UIPanelLayer);

void UIPanelLayer::Update() {
  const Vec2 target = tilt * Vec2{mHorizontalSensitivity, mVerticalSensitivity} * mMovementScale;
  const Vec2 position = node().position();
  if (Distance(position, target) > kCloseEnough) node().SetPosition(Lerp(position, target, kShareEachFrame));
}

}  // namespace pomble
