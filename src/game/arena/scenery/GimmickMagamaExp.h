#pragma once

#include "engine/Prelude.h"

namespace pomble {

class UnitFighter;

/// A vent that cracks the floor, erupts, and leaves a pool of lava for a while.
class GimmickMagamaExp : public Component {
 public:
  /// Opens at that x, and starts afresh if it was still open elsewhere.
  void Create(float posX);

 private:
  void Bind(Binder& bind) override { bind.Self(anim); }
  Routine CoErupt();
  bool IsWithin(const UnitFighter& unit, float range) const;
  static void CheckHit(UnitFighter& target, bool isKnock);

  Ref<Animator> anim;
  RoutineHandle mEruption;
};

}  // namespace pomble
