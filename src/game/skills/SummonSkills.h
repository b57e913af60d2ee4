// The skills that call up or take out something which then goes its own way. `Value1` is the damage factor.
#pragma once

#include "game/skills/SkillBase.h"
#include "game/skills/UnitBoomnut.h"
#include "game/skills/UnitNeedlehorn.h"
#include "game/skills/UnitThunderbolt.h"

namespace pomble {

/// The beetle flies in during the cast.
class SkillNeedlehorn : public SkillBase {
  void Prepare() override;
  Routine Excute() override;

  Held<UnitNeedlehorn> bullet;
};

/// The cloud gathers during the cast; those it strikes get `BuffID`.
class SkillThunderbolt : public SkillBase {
  void Prepare() override;
  Routine Excute() override;

  Held<UnitThunderbolt> cloud;
};

/// The spirit drifts for `Value2` seconds.
class SkillFireSpirit : public SkillBase {
  Routine Excute() override;
};

/// Swaps the weapon for something to throw.
class ThrowSkill : public SkillBase {
 protected:
  void TakeInHand(Node& item, float height, float angle) const;
  void LetGo(Node& item) const;
  void Exit() override;
};

/// Lobs a nut no faster than `Value3`. One that is still in hand when the skill is cut short goes off there.
class SkillBoomNut : public ThrowSkill {
  Routine Excute() override;
  void Exit() override;

  Held<UnitBoomnut> mBullet;
};

class SkillHook : public ThrowSkill {
  Routine Excute() override;
};

}  // namespace pomble
