/*
 * Carries a thrown bomb from the hand to its blast. Ready lights the fuse with the physics still
 * off, and either Fire then launches it through Throw. The fuse, a touched fighter, the floor
 * detector and a direct call all end in Boom, which deals the damage and takes the object out.
 */
#include "game/skills/UnitBoomnut.h"

#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

constexpr float kRange = 1.5f;
constexpr float kLobSpeed = 13.5f;
constexpr float kFuseTime = 1.5f;
/// Matters only while a stopped ground holds the fuse back.
constexpr float kLifetime = 2;

}  // namespace

POMBLE_COMPONENT(UnitBoomnut);

void UnitBoomnut::Bind(Binder& bind) {
  bind.Self(rigid);
  bind.Self(col);
  BIND(floorDetector);
  floorDetector->OnDetect = {this, &UnitBoomnut::HitFloor};
}

void UnitBoomnut::Ready(UnitFighter& fighter, int dmg, const Shared<Data_Skill>& skillData) {
  mSkillData = skillData;
  mIsBoom = false;
  rigid->simulated = false;
  col->SetEnabled(false);
  Appear(fighter, dmg);
  StartRoutine(CoFuse());
}

// Runs from Ready, not from the throw, so time spent in the hand shortens the flight.
Routine UnitBoomnut::CoFuse() {
  co_await GroundSeconds(kFuseTime);
  Boom();
}

void UnitBoomnut::Fire(float speed) { Throw({speed, kLobSpeed}); }

void UnitBoomnut::Fire() { Throw({Random::Range(-4.0f, 4.0f), Random::Range(3.0f, 7.0f)}); }

void UnitBoomnut::Throw(Vec2 velocity) {
  Register();
  col->SetEnabled(true);
  rigid->simulated = true;
  rigid->gravityScale = 1;
  rigid->SetVelocity(velocity);
  rigid->SetAngularVelocity(mFighter->facing() * -360);
  OutAfter(kLifetime);
}

void UnitBoomnut::HitFloor(Node&) {
  // The collider is off until Throw, so a floor met in the hand sets nothing off.
  if (col->enabled()) Boom();
}

void UnitBoomnut::Boom() {
  // Several triggers can reach one nut. The first sets the flag and later ones return here, until
  // Ready clears it.
  if (std::exchange(mIsBoom, true)) return;
  const int dmg = damage();
  const Vec2 center = node().position();
  for (const auto& target : FightersAround(center, kRange)) {
    RoleManager::Attack(mFighter, *target, AttackType::FarMagicSkill, dmg, mSkillData->Value2, true, true);
    KnockDown(*target);
  }
  Explode(center);
  Out();
}

}  // namespace pomble
