#pragma once

#include "game/battle/FighterFreeze.h"
#include "game/skills/SpellBase.h"

namespace pomble {

/// Stops time for the fighters. What is in flight flies on.
class SpellOddClock : public SpellBase {
  Routine Process() override;
  void ForceStop() override;
  void OnDestroy() override;
  void LetTimeRun();

  FighterFreeze mFreeze;
};

}  // namespace pomble
