#pragma once

#include "game/arena/scenery/HazardArena.h"

namespace pomble {

class UnitFighter;

/// A rain storm, with lightning.
class ArenaJungle : public HazardArena {
 public:
  void UpdateArena() override;
  /// Strikes at that x, half a second from now.
  void Lightning(float pos);

 private:
  void Bind(Binder& bind) override;
  Routine Excute() override;
  Routine CoLightning(float pos);
  static void CheckHit(UnitFighter& target);

  Ref<Particles> rainParticle;
  Ref<SpriteRenderer> rainCorver;
  Ref<SpriteRenderer> lightningCover;
  Ref<Node> trnLightning;
  RoutineHandle mLightning;
};

}  // namespace pomble
