#pragma once

#include "game/skills/SpellBase.h"

namespace pomble {

/// Moves the caster's own fighter towards where it was dropped, by no more than its value.
class SpellTeleport : public SpellBase {
  void Bind(Binder& bind) override;
  Routine Process() override;

  Ref<Node> goStart;
  Ref<Node> goEnd;
};

}  // namespace pomble
