/*
 * Registers the two components and fits an outermost canvas to the main camera's view on binding,
 * enabling and layout.
 */
#include "engine/widget/Canvas.h"

#include "engine/layout/Binder.h"
#include "engine/render/Camera.h"

namespace pomble {

POMBLE_COMPONENT(Canvas);
POMBLE_COMPONENT(CanvasGroup);

void Canvas::Bind(Binder& bind) {
  BIND_ATTRS(order);
  OnLayout();
}

void Canvas::OnEnable() { OnLayout(); }

void Canvas::OnLayout() {
  if (node().parent()->GetInParent<Canvas>()) return;
  const Camera& camera = Camera::main();
  node().SetSize(Screen::size());
  // A 1920 wide screen over a view 9.6 wide gives 0.005.
  node().SetScale(camera.viewWidth / Screen::size().x);
  node().SetRotation(camera.node().rotation());
  node().SetPosition(camera.node().position());
}

void CanvasGroup::Bind(Binder& bind) { BIND_ATTRS(alpha, blocksTouches, interactable); }

}  // namespace pomble
