#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace pomble {

/// A band through world points. Attributes: `width`, and `sprite` to repeat along it.
class LineRenderer : public Graphic {
 public:
  void Draw(Painter& painter) override;

  std::vector<Vec2> points;
  float width = 0.1f;
  Sprite sprite;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace pomble
