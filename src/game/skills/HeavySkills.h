// The skills in which the fighter's whole body does the work. `Value1` is the damage factor unless said otherwise.
#pragma once

#include "game/skills/SkillBase.h"

namespace pomble {

/// Brings the weapon down on the ground, through any guard.
class SmashSkill : public SkillBase {
 protected:
  /// Answers whether anybody was under it.
  bool Smash(int dmg, float hitStop) const;
};

class SkillPowerAttack : public SmashSkill {
  Routine Excute() override;
};

/// Leaps to just short of the nearest opponent, no faster than `Value2`, and smashes there.
class SkillLeapAttack : public SmashSkill {
  Routine Excute() override;
};

/// A skill that hits cannot interrupt.
class ArmouredSkill : public SkillBase {
 protected:
  void PutOnArmour() const;
  void Exit() override;
};

/// Spins towards its target for `Value2` seconds at up to `Value3`, and rebounds from whoever it strikes.
class SkillSpiner : public ArmouredSkill {
  Routine Excute() override;
  void Exit() override;
  void ShowSpinDust() const;
  void ShowSpinTrail(float startFacing) const;
};

/// Runs until it meets a fighter, who gets `BuffID`, or the arena's end.
class SkillCharge : public ArmouredSkill {
  Routine Excute() override;
  bool Ram(int dmg) const;
};

/// Cannot be touched while it dashes at `Value1`.
class SkillDash : public SkillBase {
  Routine Excute() override;
};

/// Barges whoever is just ahead between its two striking frames; `Value2` is the push.
class SkillShoulderAttack : public SkillBase {
  Routine Excute() override;
  void Barge(Vec2 point, int dmg) const;
};

}  // namespace pomble
