#pragma once

#include <optional>

#include "engine/Prelude.h"

namespace pomble {

/// Squashes its node, or the one named by `targetTransform`, under a finger, and lets it wobble back.
class TouchBouncer : public Component, public PressHandler {
 private:
  void Bind(Binder& bind) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  Vec2 restScale();

  Ref<Node> targetTransform;
  std::optional<Vec2> mRestScale;
};

}  // namespace pomble
