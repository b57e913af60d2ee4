/*
 * Converts between screen units and the world, and keeps the enabled cameras in a list whose last
 * entry is the main one.
 */
#include "engine/render/Camera.h"

#include "engine/layout/Binder.h"
#include "engine/scene/Scenes.h"

namespace pomble {
namespace {

std::vector<Camera*> gEnabled;
Ref<Camera> gStandIn;

}  // namespace

void Screen::SetWindowSize(Vec2 pixels) {
  // Sizes below 1 are ignored, so Screen::size never divides by zero, and an unchanged size raises
  // no event.
  if (pixels.x < 1 || pixels.y < 1 || pixels == mWindowSize) return;
  mWindowSize = pixels;
  CatchFaults(nullptr, onResize);
}

POMBLE_COMPONENT(Camera);

Camera& Camera::main() {
  if (!gEnabled.empty()) return *gEnabled.back();
  if (!gStandIn) {
    const auto node = Node::Create("Camera");
    node->SetActive(false);
    gStandIn = node->Add<Camera>();
  }
  return *gStandIn;
}

void Camera::Bind(Binder& bind) { BIND_ATTRS(viewWidth, background); }
void Camera::OnEnable() { gEnabled.push_back(this); }
void Camera::OnDisable() { std::erase(gEnabled, this); }

Vec2 Camera::viewSize() const { return Screen::size() * (viewWidth / Screen::size().x); }
// `size` is half the height, so 5 in a 1280 by 720 window gives a width of 17.8.
void Camera::SetOrthographicSize(float size) { viewWidth = 2 * size * Screen::size().x / Screen::size().y; }

Affine Camera::screenToWorld() const {
  const float scale = viewWidth / Screen::size().x;
  // The screen's centre is moved to the origin before scaling and turning, so it lands on the
  // node. With a width of 16 on 1280 by 720 units, the upper right corner becomes (8, 4.5) from
  // the node.
  return Affine::From(node().position(), node().rotation(), {scale, scale}) * Affine{.origin = -Screen::size() / 2};
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
  const Vec2 screen = WorldToScreen(world);
  return {screen.x / Screen::size().x, screen.y / Screen::size().y};
}

}  // namespace pomble
