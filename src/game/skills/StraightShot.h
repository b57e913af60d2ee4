#pragma once

#include "game/core/SoundTypes.h"
#include "game/skills/Projectile.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

struct InDataBuff;

/// Flies level the way its shooter faces, and bursts on the first other fighter that it meets.
class StraightShot : public Projectile {
 public:
  /// Whoever is hit gets a copy of `buff`.
  void Fire(UnitFighter& fighter, int dmg, float speed, const Shared<InDataBuff>& buff = nullptr);

 protected:
  struct Traits {
    /// Seconds of flight.
    float lifetime;
    SFXType burstSound;
    EffectType burstEffect = EffectType::None;
    float burstScale = 1;
    /// Seconds that it stays after the burst, while its trail dies away.
    float linger;
  };

  explicit StraightShot(Traits traits) : mTraits(traits) {}

  virtual void OnFired() {}
  /// Answers whether the shot is spent. A ball is, even if it was blocked.
  virtual bool Attack(UnitFighter& target);
  /// What sets the burst apart, beyond its sound and effect.
  virtual void OnBurst();

  Ref<RigidBody> rigid;
  /// All that is seen of it but its trail.
  Ref<Node> goBody;

 private:
  void Bind(Binder& bind) override;
  void OnTouch(UnitFighter& target) override;
  Routine Explosion();

  Traits mTraits;
  Ref<Collider> col;
  Shared<InDataBuff> mBuff;
};

class UnitFireball : public StraightShot {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Projectile/UnitFireball";

  UnitFireball() : StraightShot({5, SFXType::FireExp, EffectType::Explosion, 0.6f, 1}) {}

  void Out() override;

 private:
  void OnFired() override;
  void OnBurst() override;
  void EndRoar();

  bool mIsRoaring = false;
};

class UnitFrostBall : public StraightShot {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Projectile/UnitFrostBall";

  UnitFrostBall() : StraightShot({8, SFXType::IceBreak, EffectType::FrozenBreak, 0.65f, 0.1f}) {}
};

class UnitLightningBall : public StraightShot {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Projectile/UnitLightningBall";

  UnitLightningBall() : StraightShot({8, SFXType::LightningImpact, EffectType::LightningImpact, 1, 0.1f}) {}
};

class UnitMagicMissile : public StraightShot {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Projectile/UnitMagicMissile";

  UnitMagicMissile() : StraightShot({8, SFXType::HitBlunt1, EffectType::MagicBoom, 1, 1}) {}
};

/// Goes through any guard, knocks down and shatters. One that is stopped all the same flies on.
class HeavyArrow : public StraightShot {
 protected:
  using StraightShot::StraightShot;

 private:
  bool Attack(UnitFighter& target) override;
  void OnBurst() override;
};

class UnitPowerShot : public HeavyArrow {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Projectile/UnitPowerShot";

  UnitPowerShot() : HeavyArrow({.lifetime = 5, .burstSound = SFXType::HitBlunt1, .linger = 0}) {}
};

class UnitFireArrow : public HeavyArrow {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Projectile/UnitFireArrow";

  UnitFireArrow() : HeavyArrow({5, SFXType::FireExp, EffectType::Explosion, 1, 1}) {}
};

}  // namespace pomble
