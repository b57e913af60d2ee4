#pragma once

#include "game/skills/SpellBase.h"

namespace pomble {

/// Sends a swarm of drops to the caster's own fighter, and wraps it in a shield when the last has arrived.
class SpellWaterDrop : public SpellBase {
  void Bind(Binder& bind) override;
  Routine Process() override;
  Routine CoShowEffect(Ref<Node> fragment, Ref<UnitFighter> target);
  bool haveAllArrived() const { return mCompleteFragCount == frags.size(); }
  void HideFragments() const;
  void Flash(Vec2 pos) const;
  void Shield(UnitFighter& fighter) const;

  std::vector<Ref<Node>> frags;
  Ref<Node> light;
  size_t mCompleteFragCount = 0;
};

}  // namespace pomble
