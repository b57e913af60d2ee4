#pragma once

#include "game/arena/scenery/HazardArena.h"

namespace pomble {

/// An earthquake, which floors and disarms whoever is not in the air.
class ArenaRock : public HazardArena {
 private:
  void Bind(Binder& bind) override;
  Routine Excute() override;
  void ShakeFloor(float seconds, Vec2 strength, int vibrato);

  Ref<Node> trnFloor;
  Ref<Particles> rubbleParticle;
  Ref<Particles> dustParticle;
};

}  // namespace pomble
