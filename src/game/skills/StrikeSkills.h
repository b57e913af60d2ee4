// The skills that strike with the weapon in hand. `Value1` is the damage factor.
#pragma once

#include "game/core/SoundTypes.h"
#include "game/skills/SkillBase.h"

namespace pomble {

class StrikeSkill : public SkillBase {
 protected:
  UnitMotion weaponMotion() const;
  bool holdsSwingWeapon() const;
  /// An ordinary blow, with its trail, sound and wear.
  void Strike(const Shared<InDataBuff>& buff, int dmg, float knockPower, AttackType type) const;
};

/// `Value2` strikes, `Value3` times as fast as usual.
class SkillRush : public StrikeSkill {
  Routine Excute() override;
};

/// Guards for up to `Value2` seconds, and answers a blocked blow with one that carries `BuffID`.
class SkillCounter : public StrikeSkill {
  Routine Excute() override;
};

/// One enchanted blow.
class BlowSkill : public StrikeSkill {
 protected:
  struct Traits {
    /// Shown if the weapon is one that is swung.
    EffectType trail = EffectType::None;
    AttackType attackType = AttackType::NearMagicSkill;
    std::vector<SFXType> hitSounds{SFXType::HitDefault};
  };

  explicit BlowSkill(Traits traits) : mTraits(std::move(traits)) {}

  Routine Excute() override;
  virtual UnitMotion motion() const { return weaponMotion(); }
  virtual void ShowTrail(float reach) const;
  /// What those who are struck receive; it lasts as long as its row says.
  virtual Shared<InDataBuff> enchantment() const { return MakeBuff(data->BuffID, attackPower() * data->Value3); }
  virtual void OnStruck() const {}

 private:
  Traits mTraits;
};

class SkillPoisonBlow : public BlowSkill {
 public:
  SkillPoisonBlow() : BlowSkill({.trail = EffectType::WeaponPoison}) {}
};

class SkillFireBlow : public BlowSkill {
 public:
  SkillFireBlow()
      : BlowSkill({.trail = EffectType::WeaponFire, .hitSounds = {SFXType::HitDefault, SFXType::FireballFire}}) {}
};

class SkillLightningBlow : public BlowSkill {
 public:
  SkillLightningBlow() : BlowSkill({.trail = EffectType::WeaponLightning}) {}

 private:
  Shared<InDataBuff> enchantment() const override { return MakeBuff(data->BuffID); }
};

/// Swings whatever it holds.
class SkillStunBlow : public BlowSkill {
 public:
  SkillStunBlow()
      : BlowSkill({.attackType = AttackType::FarPhysicsSkill, .hitSounds = {SFXType::HitDefault, SFXType::HitBlunt2}}) {
  }

 private:
  UnitMotion motion() const override { return UnitMotion::Attack_Swing; }
  void ShowTrail(float reach) const override;
  Shared<InDataBuff> enchantment() const override { return MakeBuff(data->BuffID, attackPower() * data->Value1); }
};

/// Heals the caster by `Value2` of the damage.
class SkillDrainAttack : public BlowSkill {
 public:
  SkillDrainAttack()
      : BlowSkill({EffectType::WeaponDrain, AttackType::NearPhysicsSkill, {SFXType::HitDefault1, SFXType::Magic4}}) {}

 private:
  Routine Excute() override;
  Shared<InDataBuff> enchantment() const override { return nullptr; }
  void OnStruck() const override;
};

}  // namespace pomble
