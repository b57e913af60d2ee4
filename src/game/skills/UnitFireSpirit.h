#pragma once

#include "game/data/Data_Skill.h"
#include "game/skills/Projectile.h"
#include "model/Shared.h"

namespace pomble {

/// A living flame that drifts after whoever it touched last, its caster included, and blows up when its time is over.
///
/// Attribute: `wingSprites`.
class UnitFireSpirit : public Projectile {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Projectile/UnitFireSpirit";

  /// A `buffID` of 0 is none. The row's `Value3` is the buff's share of the caster's attack power.
  void Summon(UnitFighter& fighter, int dmg, float duration, int buffID, const Shared<Data_Skill>& data);

 private:
  void Bind(Binder& bind) override;
  bool sparesOwner() const override { return false; }
  void OnTouch(UnitFighter& target) override;
  Routine CoFlicker();
  Routine CoDrift(float duration);
  void Boom();

  Ref<SpriteRenderer> sprRenderer;
  std::vector<Sprite> wingSprites;
  Ref<UnitFighter> mTarget;
  int mBuffID = 0;
  Shared<Data_Skill> mSkillData;
};

}  // namespace pomble
