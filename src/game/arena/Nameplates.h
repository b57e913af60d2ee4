#pragma once

#include <span>

namespace pomble {

/// A label on a line, and where along it the label would like to stand.
struct Nameplate {
  float x;
  float width;
};

/// Moves the plates, which keep their order, as little as it takes to stand clear of each other within `reach` of 0.
void SpreadNameplates(std::span<Nameplate> plates, float reach);

}  // namespace pomble
