#pragma once

#include "engine/Prelude.h"
#include "game/battle/IProjectile.h"

namespace pomble {

class UnitFighter;

/// What everything that a skill throws, shoots or summons has in common: an owner, its damage, a place in the battle's
/// list while it is dangerous, and one way back to its pool.
class Projectile : public IProjectile {
 public:
  float GetPos() const override { return node().position().x; }
  void Out() override;

  /// How often it has gone back to its pool.
  int outCount() const { return mOutCount; }

 protected:
  /// Shows it, on behalf of that fighter.
  void Appear(UnitFighter& fighter, int dmg);
  /// Lets the fighters see it coming.
  void Register();
  void OutAfter(float seconds);
  /// A damage of 0 stands for the owner's attack power at the first hit.
  int damage();

  /// A fighter has entered its trigger.
  virtual void OnTouch(UnitFighter& /*target*/) {}
  virtual bool sparesOwner() const { return true; }

  Ref<UnitFighter> mFighter;
  int mDmg = 0;

 private:
  void OnTriggerEnter(const Contact& contact) override;

  int mOutCount = 0;
};

/// A skill's hold on a projectile that it has yet to let go. It reads as empty once that has gone out by itself, even
/// if the pool has since handed it to someone else.
template <class T>
class Held {
 public:
  Held() = default;
  Held(Ref<T> unit) : mUnit(std::move(unit)), mOutCount(mUnit->outCount()) {}

  Ref<T> Release() {
    const Ref<T> unit = std::exchange(mUnit, nullptr);
    return unit && unit->outCount() == mOutCount ? unit : nullptr;
  }

 private:
  Ref<T> mUnit;
  int mOutCount = 0;
};

}  // namespace pomble
