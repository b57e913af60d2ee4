#pragma once

#include "game/skills/Projectile.h"

namespace pomble {

/// A cloud that hangs over the caster's nearest opponent for a while. Its bolt spares nobody below.
class UnitThunderbolt : public Projectile {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Projectile/UnitThunderbolt";

  /// A `buffID` of 0 is none.
  void Summon(UnitFighter& fighter, int dmg, int buffID);
  void Fire();

 private:
  void Bind(Binder& bind) override;
  Routine CoFollow(Ref<UnitFighter> target);
  Routine CoTimeOut();

  /// The bolt.
  Ref<SpriteRenderer> sprRenderer;
  Ref<Particles> particle;
  int mBuffID = 0;
  /// It has struck or waited too long, and is clearing away.
  bool isOut = false;
};

}  // namespace pomble
