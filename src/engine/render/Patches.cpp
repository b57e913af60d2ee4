/*
 * Sorts a large picture into cells that are empty, solid or in between, and joins equal neighbours
 * into rectangles, first along a row and then downwards. Empty cells give no patch.
 */
#include "engine/render/Patches.h"

#include <algorithm>

#include "engine/render/Bitmap.h"

namespace pomble {
namespace {

constexpr int kCellWidth = 64;
constexpr int kCellHeight = 16;
/// A smaller picture stays whole, as patches would cost more than the pixels they save.
constexpr size_t kMinPatchedArea = 400 * 400;

enum class Cover { Empty, Blended, Opaque };

/// Looks one pixel beyond the cell, because filtering does.
Cover CoverOf(const Bitmap& bitmap, int left, int top) {
  uint32_t any = 0, all = ~0u;
  const int right = std::min(left + kCellWidth + 1, bitmap.width);
  for (int y = std::max(top - 1, 0); y < std::min(top + kCellHeight + 1, bitmap.height); ++y) {
    for (int x = std::max(left - 1, 0); x < right; ++x) {
      any |= bitmap.at(x, y);
      all &= bitmap.at(x, y);
    }
  }
  // Empty needs every bit to be zero, so a clear pixel that still holds a colour makes its cell
  // Blended.
  return any == 0 ? Cover::Empty : all >> 24 == 0xff ? Cover::Opaque : Cover::Blended;
}

/// Grows the patch straight above if there is one.
void Add(std::vector<Patch>& patches, const Patch& run) {
  const auto above = std::ranges::find_if(patches, [&](const Patch& patch) {
    // Only a patch that ends exactly where this run starts, with the same sides and kind, can
    // grow.
    return patch.bottom == run.top && patch.left == run.left && patch.right == run.right &&
           patch.isOpaque == run.isOpaque;
  });
  if (above == patches.end()) return patches.push_back(run);
  above->bottom = run.bottom;
}

}  // namespace

std::vector<Patch> FindPatches(const Bitmap& bitmap) {
  if (bitmap.pixels.size() < kMinPatchedArea) {
    const bool isOpaque = std::ranges::all_of(bitmap.pixels, [](uint32_t pixel) { return pixel >> 24 == 0xff; });
    return {{0, 0, bitmap.width, bitmap.height, isOpaque}};
  }
  std::vector<Patch> patches;
  for (int top = 0; top < bitmap.height; top += kCellHeight) {
    const int bottom = std::min(top + kCellHeight, bitmap.height);
    int start = 0;
    Cover current = Cover::Empty;
    const auto endRun = [&](int right) {
      if (current != Cover::Empty) Add(patches, {start, top, right, bottom, current == Cover::Opaque});
      start = right;
    };
    for (int left = 0; left < bitmap.width; left += kCellWidth) {
      const Cover cover = CoverOf(bitmap, left, top);
      // In a picture 200 wide, cells that are blended, solid, solid and empty give the patches 0
      // to 64 and 64 to 192.
      if (cover != current) endRun(left);
      current = cover;
    }
    endRun(bitmap.width);
  }
  // This may shuffle patches of the same kind, which does no harm as they do not overlap.
  std::ranges::partition(patches, &Patch::isOpaque);
  return patches;
}

}  // namespace pomble
