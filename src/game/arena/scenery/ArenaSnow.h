#pragma once

#include "game/arena/scenery/HazardArena.h"

namespace pomble {

/// A snow storm, in which any fighter may freeze at any second.
class ArenaSnow : public HazardArena {
 private:
  void Bind(Binder& bind) override;
  Routine Excute() override;

  Ref<SpriteRenderer> gradientRenderer;
  Ref<Particles> snowParticle_Ready;
  Ref<Particles> snowParticle_Storm;
};

}  // namespace pomble
