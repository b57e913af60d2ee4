#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// A layer that drifts as the device is tilted, for an illusion of depth. At rest it lies at the world's origin.
/// Attributes: `movementScale`, `horizontalSensitivity`, `verticalSensitivity`.
class UIPanelLayer : public Component {
 public:
  /// Gravity along the screen's right and along its resting up. A desktop never tilts.
  static inline Vec2 tilt;

 private:
  void Bind(Binder& bind) override { BIND_ATTRS(mMovementScale, mHorizontalSensitivity, mVerticalSensitivity); }
  void Update() override;

  float mMovementScale = 1;
  float mHorizontalSensitivity = 1;
  float mVerticalSensitivity = 1;
};

}  // namespace pomble
