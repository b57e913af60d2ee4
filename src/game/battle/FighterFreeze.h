#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace pomble {

class UnitFighter;

/// Holds all fighters still, in mid-air if need be, and later lets them go on as they were moving.
class FighterFreeze {
 public:
  void Hold();
  void Release();

 private:
  struct Held {
    Ref<UnitFighter> fighter;
    Vec2 velocity;
  };

  std::vector<Held> mHeld;
};

}  // namespace pomble
