#include "engine/math/Math.h"

#include <cstdint>

namespace pomble {
namespace {

/// The slope of the noise at a lattice point, applied to the offset from that point.
float Ramp(int x, int y, Vec2 offset) {
  uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
  hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
  const Vec2 slope = Direction(static_cast<float>((hash >> 12) % 360));
  return slope.x * offset.x + slope.y * offset.y;
}

float Smooth(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float PerlinNoise(float x, float y) {
  const int left = FloorToInt(x);
  const int bottom = FloorToInt(y);
  const Vec2 inside{x - left, y - bottom};
  const auto corner = [&](int dx, int dy) { return Ramp(left + dx, bottom + dy, inside - Vec2(dx, dy)); };
  const float across = Smooth(inside.x);
  const float value =
      Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across), Smooth(inside.y));
  return 0.5f + value / std::numbers::sqrt2_v<float>;
}

}  // namespace pomble
