#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace pomble {

class Painter;

/// Anything that is drawn. Every kind works both in the world and on a canvas. In the world they draw by rising
/// `order`, then from large z to small, then in tree order.
///
/// Attributes: `color`, `opacity`, `flash`, `grey`, `additive`, `order`, `touch`.
class Graphic : public Component {
 public:
  float alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// Multiplies the picture.
  Color color = kWhite;
  /// Is mixed over the picture; its alpha is the strength.
  Color flash = kClear;
  /// How much colour is taken out, 0..1.
  float grey = 0;
  bool additive = false;
  int order = 0;
  /// Whether the node's rectangle catches touches.
  bool touch = false;

  virtual void Draw(Painter& painter) = 0;

 protected:
  void Bind(Binder& bind) override;
};

}  // namespace pomble
