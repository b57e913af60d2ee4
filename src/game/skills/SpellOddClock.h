#pragma once

#include "game/skills/SpellBase.h"

namespace pomble {

/// Stops time for the fighters. What is in flight flies on.
class SpellOddClock : public SpellBase {
  Routine Process() override;
  void OnDestroy() override;
};

}  // namespace pomble
