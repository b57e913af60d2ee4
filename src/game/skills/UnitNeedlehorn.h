#pragma once

#include "game/skills/Projectile.h"

namespace pomble {

/// A horned beetle that drops from the sky, and charges through everyone in its way.
///
/// Attribute: `wingSprites`.
class UnitNeedlehorn : public Projectile {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Projectile/UnitNeedlehorn";

  /// Brings it down to `targetPos`. If it is not fired soon after that, it flies off again.
  void Summon(UnitFighter& fighter, int dmg, float speed, Vec2 targetPos, float summonTime);
  /// It charges on until the round is over.
  void Fire();

 private:
  void Bind(Binder& bind) override;
  void OnTouch(UnitFighter& target) override;
  Routine CoFlap();
  Routine CoGiveUp(float waitTime);
  Routine CoStiff();

  Ref<RigidBody> rigid;
  Ref<Collider> col;
  Ref<Animator> anim;
  std::vector<Ref<SpriteRenderer>> wingRenderer;
  std::vector<Sprite> wingSprites;
  float mSpeed = 0;
  Vec2 mTargetPos;
  RoutineHandle mSummonFail;
  RoutineHandle mStiff;
};

}  // namespace pomble
