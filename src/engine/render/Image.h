#pragma once

#include "engine/render/SpriteRenderer.h"

namespace pomble {

enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A picture that fills its node's rectangle, nine-sliced if the sprite has a border. With no size in the layout the
/// node takes the sprite's. For a plain colour use the sprite "white".
///
/// Attributes: `keepAspect`, `tiled`, `borderScale`, `fill` (0..1) and `fillMethod` (left, right, bottom, top,
/// clockwise, anticlockwise; the round ones start at the top), `spritePivot` (take the sprite's pivot as the node's).
class Image : public SpriteGraphic {
 public:
  void SetNativeSize();
  void SetPivotFromSprite();
  void Draw(Painter& painter) override;

  bool keepAspect = false;
  bool tiled = false;
  /// Draws a nine-slice's border that much larger or smaller.
  float borderScale = 1;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace pomble
