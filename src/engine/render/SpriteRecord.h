#pragma once

#include <array>
#include <cstdint>

namespace pomble {

/// One sprite as pomble-bake writes it. The file "art/index" is an array of these, and each sheet's pixels are in a
/// pack beside it: as in a Bitmap, compressed with LZ4 sprite by sprite.
struct SpriteRecord {
  std::array<char, 96> name;
  std::array<char, 32> pack;
  /// In sprite pixels. The pivot is measured from the top left corner; the border is left, top, right, bottom.
  float width, height, pivotX, pivotY;
  std::array<float, 4> border;
  /// In baked pixels: the whole sprite, then the part that is kept once the transparent margin is trimmed.
  int32_t bakedWidth, bakedHeight;
  int32_t trimX, trimY, trimWidth, trimHeight;
  /// Where the compressed pixels lie in the pack.
  uint32_t offset, length;
};

inline constexpr const char* kSpriteIndexFile = "index";

}  // namespace pomble
