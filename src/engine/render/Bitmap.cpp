/*
 * Makes changed copies of a picture on the CPU and leaves the source as it was. Pixels are handled
 * as whole 32-bit words, which lets channels be summed or compared together.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace pomble {
namespace {

/// Two channels of a pixel, with room between them to add up in.
constexpr uint32_t kEvenChannels = 0x00ff00ff;

// Copies alpha into all four bytes, which is white premultiplied: 0x80 becomes 0x80808080.
uint32_t White(uint32_t alpha) { return alpha * 0x01010101; }

}  // namespace

Bitmap::Bitmap(int width, int height, uint32_t fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Padded(int left, int top, int right, int bottom) const {
  // The new bitmap is filled with 0, which is clear. Margins must not be negative, as whole rows
  // are copied in.
  Bitmap padded(left + width + right, top + height + bottom);
  for (int y = 0; y < height; ++y)
    std::copy_n(&pixels[static_cast<size_t>(y) * width], width, &padded.at(left, top + y));
  return padded;
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    // With an odd size the last row or column is averaged with itself: a height of 5 gives 3 rows,
    // and the third reads row 4 twice.
    const int below = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, width - 1);
      uint32_t even = 0, odd = 0;
      for (const uint32_t pixel : {at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, below), at(right, below)}) {
        // Four channels add up to at most 1020, which fits the 16 bits each one has here.
        even += pixel & kEvenChannels;
        odd += pixel >> 8 & kEvenChannels;
      }
      // The shift divides by four, rounding down, and the mask removes bits that slid in from the
      // channel above.
      half.at(x, y) = (even >> 2 & kEvenChannels) | (odd >> 2 & kEvenChannels) << 8;
    }
  }
  return half;
}

Bitmap Bitmap::Greyed() const {
  Bitmap grey = *this;
  for (uint32_t& pixel : grey.pixels) {
    // The weights add up to 256, so 255 in all channels stays 255. As colour is premultiplied, the
    // result never exceeds alpha.
    const uint32_t luma = ((pixel >> 16 & 0xff) * 77 + (pixel >> 8 & 0xff) * 150 + (pixel & 0xff) * 29) >> 8;
    pixel = (pixel & 0xff000000) | luma * 0x010101;
  }
  return grey;
}

Bitmap Bitmap::Silhouette() const {
  Bitmap shape = *this;
  for (uint32_t& pixel : shape.pixels) pixel = White(pixel >> 24);
  return shape;
}

Bitmap Bitmap::Spread(int radius) const {
  const Bitmap shape = Silhouette();
  Bitmap spread(width + 2 * radius, height + 2 * radius);
  const auto stamp = [&](int left, int top) {
    for (int y = 0; y < height; ++y) {
      const uint32_t* in = &shape.pixels[static_cast<size_t>(y) * width];
      uint32_t* out = &spread.at(left, top + y);
      // Taking the larger value keeps overlapping stamps from adding up. Comparing whole words
      // works because all four bytes of a silhouette pixel are equal.
      for (int x = 0; x < width; ++x) out[x] = std::max(out[x], in[x]);
    }
  };
  // Stamping the shape around a circle is enough, as art has no detail much finer than an outline.
  stamp(radius, radius);
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      // Picks offsets whose distance rounds to the radius: for 2, (2, 1) at 2.24 counts, but (1,
      // 1) at 1.41 does not.
      if (std::lround(std::hypot(dx, dy)) == radius) stamp(radius + dx, radius + dy);
    }
  }
  return spread;
}

Bitmap Bitmap::Extruded() const {
  Bitmap larger(width + 2, height + 2);
  for (int y = 0; y < larger.height; ++y) {
    // Clamping repeats the first and last rows, and so the corners too. The bitmap must have at
    // least one pixel.
    const uint32_t* row = &pixels[static_cast<size_t>(std::clamp(y - 1, 0, height - 1)) * width];
    larger.at(0, y) = row[0];
    std::copy_n(row, width, &larger.at(1, y));
    larger.at(width + 1, y) = row[width - 1];
  }
  return larger;
}

}  // namespace pomble
