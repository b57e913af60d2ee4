#pragma once

#include "game/skills/Projectile.h"

namespace pomble {

class LineRenderer;

/// A hook on a rope, which drags whoever it catches to the thrower.
class UnitHook : public Projectile {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Projectile/UnitHook";

  /// Shows it in the hand. Unless it catches someone, it is gone a little over a second later.
  void Ready();
  void Fire(UnitFighter& fighter, int dmg, float speed);

 private:
  void Bind(Binder& bind) override;
  void LateUpdate() override;
  void OnTouch(UnitFighter& target) override;
  void Catch(UnitFighter& target);
  float pullTime() const;
  Routine CoComeBack();
  Routine CoPull(Ref<UnitFighter> target);

  Ref<RigidBody> rigid;
  Ref<Collider> col;
  Ref<LineRenderer> lineRenderer;
};

}  // namespace pomble
