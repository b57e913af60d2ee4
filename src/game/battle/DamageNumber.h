#pragma once

#include "game/battle/UnitFighter.h"

namespace pomble {

/// Where the numbers of hits and heals appear.
inline Vec2 DamageNumberPosition(const UnitFighter& unit) { return unit.position() + Vec2{0, 0.4f}; }

}  // namespace pomble
