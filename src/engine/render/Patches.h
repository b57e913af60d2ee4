#pragma once

#include <vector>

namespace pomble {

struct Bitmap;

/// A rectangle of a picture, in its pixels from the top left corner.
struct Patch {
  int left, top, right, bottom;
  bool isOpaque;
};

/// Covers what is visible of a picture with a few rectangles, the opaque ones first. A software renderer pays
/// for every pixel, and several times more for a blended one, while scenery is mostly either empty or solid.
std::vector<Patch> FindPatches(const Bitmap& bitmap);

}  // namespace pomble
