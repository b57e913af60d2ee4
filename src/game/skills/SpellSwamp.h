#pragma once

#include <set>

#include "game/skills/SpellBase.h"

namespace pomble {

/// A pool of mud that slows whoever stands in it.
class SpellSwamp : public SpellBase {
  void Bind(Binder& bind) override;
  Routine Process() override;
  void UpdateHeld();
  void CheckHit(UnitFighter& target) const;

  Ref<Node> trnSwamp;
  std::set<Ref<UnitFighter>> fighterSet;
};

}  // namespace pomble
