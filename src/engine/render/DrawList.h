#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace pomble {

class GpuTexture;

struct Vertex {
  /// In pixels from the lower left.
  Vec2 position;
  Vec2 uv;
  /// Premultiplied, so with no alpha it adds to what lies behind.
  std::array<uint8_t, 4> color;
};

/// Triangles that one draw call can draw.
struct Batch {
  enum class Kind {
    Blended,
    Opaque,
    /// Replaces the shape that masked batches are cut to.
    MaskShape,
    /// Shows what lies behind, blurred by `amount` pixels.
    Blur,
    /// Shows what lies behind, bent by `amount` pixels; uv runs -1..1 over the ring.
    Distortion,
  };

  Kind kind = Kind::Blended;
  const GpuTexture* texture = nullptr;
  bool isMasked = false;
  Vec2 amount;
  /// Nothing drawn before it is seen sharp.
  bool blursAll = false;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

/// One frame, ready for the Renderer.
struct DrawList {
  int width = 0;
  int height = 0;
  Color background;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

}  // namespace pomble
