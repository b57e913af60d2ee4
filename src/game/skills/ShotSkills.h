// The skills that send one thing straight ahead at their striking frame. `Value1` is the damage factor, but for the
// blowpipe's darts.
#pragma once

#include "game/skills/SkillBase.h"

namespace pomble {

class StraightShot;

class SkillSwordWind : public SkillBase {
  Routine Excute() override;
};

/// A ball of magic.
class BallSkill : public SkillBase {
 protected:
  /// What the ball gives to whoever it hits.
  virtual Shared<InDataBuff> payload() const { return MakeBuff(data->BuffID); }
  virtual void Shoot(int dmg, const Shared<InDataBuff>& buff) const = 0;

  Routine Excute() override;
  /// Starts a ball just ahead of `from`.
  void Launch(StraightShot& ball, const Node& from, int dmg, float speed, const Shared<InDataBuff>& buff) const;
};

/// Burns for `Value2` of the attack power.
class SkillFireball : public BallSkill {
  Shared<InDataBuff> payload() const override;
  void Shoot(int dmg, const Shared<InDataBuff>& buff) const override;
};

class SkillMagicMissile : public BallSkill {
  Routine Excute() override;
  Shared<InDataBuff> payload() const override { return nullptr; }
  void Shoot(int dmg, const Shared<InDataBuff>& buff) const override;
};

class SkillLightningBall : public BallSkill {
  void Shoot(int dmg, const Shared<InDataBuff>& buff) const override;
};

class SkillFrostBall : public BallSkill {
  void Shoot(int dmg, const Shared<InDataBuff>& buff) const override;
};

/// An arrow so heavy that the archer slides back.
class ArrowSkill : public SkillBase {
 protected:
  template <class Arrow>
  Routine Shoot(float recoil) const;
};

class SkillPowerShot : public ArrowSkill {
  Routine Excute() override;
};

class SkillFireArrow : public ArrowSkill {
  Routine Excute() override;
};

/// A harmless dart that carries `BuffID` for `Value2` seconds, at `Value1` of the attack power.
class BlowpipeSkill : public SkillBase {
  void Prepare() override;
  Routine Excute() override;
};

class SkillPoisonAttack : public BlowpipeSkill {};
class SkillSleepAttack : public BlowpipeSkill {};

/// A web that hurts, and carries `BuffID` at `Value3` for `Value2` seconds.
class SkillWebShoot : public SkillBase {
  Routine Excute() override;
};

}  // namespace pomble
