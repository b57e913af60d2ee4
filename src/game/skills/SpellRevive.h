#pragma once

#include "game/skills/SpellBase.h"

namespace pomble {

/// Stands up the fallen near where it was dropped, with its value as their share of health.
class SpellRevive : public SpellBase {
  void Bind(Binder& bind) override;
  Routine Process() override;
  void CheckHit(UnitFighter& target) const;

  Ref<Node> trnCoverLight;
  Ref<Animator> anim;
};

}  // namespace pomble
