/*
 * Holds the gravity that PhysicsWorld::Step hands to Box2D before each step.
 */
#pragma once

#include "engine/math/Math.h"

namespace pomble {

class Physics {
 public:
  static inline Vec2 gravity{0, -34};
};

}  // namespace pomble
