#pragma once

#include <cstdint>
#include <vector>

namespace pomble {

/// A picture as the graphics card takes it, top row first. A pixel is 0xAARRGGBB with its colour premultiplied by
/// alpha.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, uint32_t fill = 0);

  bool empty() const { return pixels.empty(); }
  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const Bitmap&) const = default;

  /// With clear margins of these widths.
  Bitmap Padded(int left, int top, int right, int bottom) const;
  /// Half the size, rounded up.
  Bitmap Halved() const;
  Bitmap Greyed() const;
  /// The same shape in white.
  Bitmap Silhouette() const;
  /// The silhouette spread by `radius` pixels, on a bitmap larger by that much on every side.
  Bitmap Spread(int radius) const;
  /// Larger by one pixel on every side, which repeats the edge.
  Bitmap Extruded() const;

  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

}  // namespace pomble
