#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace pomble {

/// Clips the drawing and the touches of everything below it to its node's rectangle, and the drawing also to the shape
/// of `maskSprite` if that attribute is given.
class Mask : public Component {
 public:
  Sprite maskSprite;

 private:
  void Bind(Binder& bind) override;
};

/// Blurs what was drawn behind its node's rectangle, and multiplies it by its colour. Attribute: `blur` ("x y", the
/// radius in screen units).
class Blur : public Graphic {
 public:
  void Draw(Painter& painter) override;

  Vec2 radius;

 private:
  void Bind(Binder& bind) override;
};

/// Bends what was drawn behind its node's rectangle, like a ring of hot air. Attribute: `strength`, in screen units.
class Distortion : public Graphic {
 public:
  void Draw(Painter& painter) override;

  float strength = 12;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace pomble
