#pragma once

#include "game/skills/Projectile.h"

namespace pomble {

/// A short-lived blade of wind that cuts everyone it passes.
class UnitSwordWind : public Projectile {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Projectile/UnitSwordWind";

  void Fire(UnitFighter& fighter, int dmg, float speed);

 private:
  void Bind(Binder& bind) override;
  void OnTouch(UnitFighter& target) override;
  Routine Loop();

  Ref<RigidBody> rigid;
  Ref<SpriteRenderer> sprItem;
};

}  // namespace pomble
