// The skills that give the caster `BuffID`: at `Value1` for `Value2` seconds, unless said otherwise.
#pragma once

#include "game/core/SoundTypes.h"
#include "game/skills/SkillBase.h"

namespace pomble {

/// A buff given straight from the casting pose.
class QuickBuffSkill : public SkillBase {
 protected:
  enum class Aura { Hidden, Shown };

  QuickBuffSkill(SFXType sound, Aura aura) : mSound(sound), mAura(aura) {}

  virtual void Bless() const { BuffSelf(data->BuffID, data->Value1, data->Value2); }
  /// How long the caster keeps the pose.
  virtual float stay() const { return 0.1f; }

 private:
  Routine Excute() override;

  SFXType mSound;
  Aura mAura;
};

/// Stands still for as long as the buff lasts.
class SkillHeal : public QuickBuffSkill {
 public:
  SkillHeal() : QuickBuffSkill(SFXType::BuffHeal, Aura::Hidden) {}

 private:
  float stay() const override { return data->Value2; }
};

class SkillFirstaid : public QuickBuffSkill {
 public:
  SkillFirstaid() : QuickBuffSkill(SFXType::BuffHeal, Aura::Hidden) {}
};

/// Lasts `Value1` seconds.
class SkillSprint : public QuickBuffSkill {
 public:
  SkillSprint() : QuickBuffSkill(SFXType::Ciritical, Aura::Shown) {}

 private:
  void Bless() const override { BuffSelf(data->BuffID, 0, data->Value1); }
};

class SkillWindBless : public QuickBuffSkill {
 public:
  SkillWindBless() : QuickBuffSkill(SFXType::Ciritical, Aura::Shown) {}
};

class SkillLifeSteal : public QuickBuffSkill {
 public:
  SkillLifeSteal() : QuickBuffSkill(SFXType::Ciritical, Aura::Shown) {}
};

class SkillStaminaSteal : public QuickBuffSkill {
 public:
  SkillStaminaSteal() : QuickBuffSkill(SFXType::Magic5, Aura::Shown) {}
};

/// A buff announced with a roar and an emblem.
class RoarBuffSkill : public SkillBase {
 protected:
  explicit RoarBuffSkill(EffectType icon) : mIcon(icon) {}

 private:
  Routine Excute() override;

  EffectType mIcon;
};

class SkillAtkUp : public RoarBuffSkill {
 public:
  SkillAtkUp() : RoarBuffSkill(EffectType::AtkUpIcon) {}
};

class SkillWill : public RoarBuffSkill {
 public:
  SkillWill() : RoarBuffSkill(EffectType::WillIcon) {}
};

/// `Value1` names a second buff, which shields the caster from lightning until the roar is over.
class SkillElectricAmor : public SkillBase {
  Routine Excute() override;
  void Exit() override;
};

}  // namespace pomble
