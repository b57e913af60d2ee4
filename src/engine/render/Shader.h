#pragma once

#include "engine/math/Math.h"

namespace pomble {

/// A GL program over Vertex. Its fragment code sees `uv`, `color`, `screenUv`, the textures `picture` and `mask` and
/// the uniform `amount`, and answers the pixel from `vec4 Shade()`.
class Shader {
 public:
  /// Throws std::runtime_error if the driver refuses it.
  explicit Shader(const char* fragment);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  /// `viewSize` is the position that the upper right corner of the target has.
  void Use(Vec2 viewSize, Vec2 amount = {}) const;

 private:
  unsigned mProgram;
  int mViewSize;
  int mAmount;
};

}  // namespace pomble
