#pragma once

#include "engine/scene/Component.h"

namespace pomble {

/// The root of an interface. It has the screen's size, with the origin at the centre, and lies over the camera's view,
/// so its rectangles have world positions too. Canvases draw after the world by rising `order`; within one, siblings
/// draw in order and z means nothing. A canvas inside another only lifts its part of the tree to its own `order`.
class Canvas : public Component {
 public:
  int order = 0;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnLayout() override;
};

/// Fades everything below it, in the world as well. Attributes: `alpha`, `blocksTouches`, `interactable`.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  /// While false, touches go through everything below.
  bool blocksTouches = true;
  /// While false, the buttons and sliders below do not answer.
  bool interactable = true;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace pomble
