#pragma once

#include "game/data/Data_Skill.h"
#include "game/skills/Projectile.h"
#include "model/Shared.h"

namespace pomble {

class FloorDetector;

/// A nut with a fuse. Its blast spares nobody, not even the thrower.
class UnitBoomnut : public Projectile {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Projectile/UnitBoomnut";

  /// Lights the fuse. The row's `Value2` is the blast's push.
  void Ready(UnitFighter& fighter, int dmg, const Shared<Data_Skill>& skillData);
  /// Lobs it; `speed` is positive to the right.
  void Fire(float speed);
  /// Tosses it a short way, in any direction.
  void Fire();
  void Boom();

 private:
  void Bind(Binder& bind) override;
  void OnTouch(UnitFighter&) override { Boom(); }
  void HitFloor(Node& floor);
  void Throw(Vec2 velocity);
  Routine CoFuse();

  Ref<RigidBody> rigid;
  Ref<Collider> col;
  Ref<FloorDetector> floorDetector;
  Shared<Data_Skill> mSkillData;
  bool mIsBoom = false;
};

}  // namespace pomble
