#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// One plane of a parallax backdrop. It eases by a fixed share at each call, so call it once a frame.
///
/// Attributes: `offset` (its place at rest), `movementScale` (how strongly it follows the view: 1 is infinitely far, 0
/// the ground, and below 0 the foreground), `horizontalSensitivity`, `verticalSensitivity`.
class BackgroundLayer : public Component {
 public:
  void SetPos(Vec2 dir);
  void SetZoom(float range);

  Vec2 offset;
  float movementScale = 1;
  float verticalSensitivity = 1;
  float horizontalSensitivity = 1;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace pomble
