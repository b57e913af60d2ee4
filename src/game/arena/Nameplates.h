#pragma once

#include <span>

#include "engine/math/Math.h"

namespace pomble {

/// A label on a line, and where along it the label would like to stand.
struct Nameplate {
  float x;
  float width;
};

/// Moves the plates, which keep their order, as little as it takes to stand clear of each other between `from` and
/// `to`.
void SpreadNameplates(std::span<Nameplate> plates, float from, float to);

/// Where a label of `size` that would stand centred on `wish` goes to keep `gap` (across, up) clear of the labels
/// already `taken`: straight up, over each one in its way, so that labels that arrive together read as a stack.
Vec2 StackClear(Vec2 wish, Vec2 size, std::span<const Rect> taken, Vec2 gap);

}  // namespace pomble
