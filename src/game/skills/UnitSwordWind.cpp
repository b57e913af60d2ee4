/*
 * Sends a blade of wind straight ahead of the fighter. Fire sets its velocity and starts Loop,
 * which colours the sprite, raises dust along the way and then fades it out. A touch deals damage
 * without ending the flight, so one blade can hit several fighters.
 */
#include "game/skills/UnitSwordWind.h"

#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

constexpr Color kColor = Color::Rgb(0xFF8D26, 190 / 255.0f);
constexpr float kLifetime = 0.4f;
constexpr float kFadeTime = 0.1f;
constexpr int kFramesPerDust = 3;

}  // namespace

POMBLE_COMPONENT(UnitSwordWind);

void UnitSwordWind::Bind(Binder& bind) {
  bind.Self(rigid);
  BIND(sprItem);
}

void UnitSwordWind::Fire(UnitFighter& fighter, int dmg, float speed) {
  node().SetScale(fighter.node().scale());
  Appear(fighter, dmg);
  Register();
  rigid->SetVelocity({fighter.facing() * speed, 0});
  StartRoutine(Loop());
}

void UnitSwordWind::OnTouch(UnitFighter& target) {
  RoleManager::Attack(mFighter, target, AttackType::FarPhysicsSkill, damage(), kHeavyKnock, true, true);
  Sound(SFXType::HitDefault);
}

Routine UnitSwordWind::Loop() {
  // A fade still running on the sprite would go on changing the colour that is set next.
  Tween::KillAll(sprItem);
  sprItem->color = kColor;
  int frame = 0;
  for (float age = 0; age < kLifetime; age += Time::delta()) {
    // A paused battle still has frames, which must not heap up dust.
    if (Time::delta() > 0 && ++frame % kFramesPerDust == 0) {
      EffectManager::ShowEffect(EffectType::Dirt, node().position() - Vec2{0, 0.5f});
    }
    co_await NextFrame();
  }
  Tween::Fade(sprItem, 0, kFadeTime);
  // Waits out the fade, so that the object does not vanish while still partly visible.
  co_await GroundSeconds(kFadeTime);
  Out();
}

}  // namespace pomble
