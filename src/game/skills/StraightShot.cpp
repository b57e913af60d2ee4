/*
 * Runs a level projectile from launch to burst. Fire sets it moving and limits its flight time;
 * OnTouch asks Attack whether the shot is spent, and if so Explosion hides it, plays the burst and
 * takes it out after its linger time. The kinds differ by their traits and by what they override
 * in OnFired, Attack, OnBurst and Out.
 */
#include "game/skills/StraightShot.h"

#include "game/core/SoundManager.h"
#include "game/skills/Combat.h"

namespace pomble {

using namespace combat;

POMBLE_COMPONENT(UnitFireball);
POMBLE_COMPONENT(UnitFrostBall);
POMBLE_COMPONENT(UnitLightningBall);
POMBLE_COMPONENT(UnitMagicMissile);
POMBLE_COMPONENT(UnitPowerShot);
POMBLE_COMPONENT(UnitFireArrow);

void StraightShot::Bind(Binder& bind) {
  bind.Self(rigid);
  bind.Self(col);
  BIND(goBody);
}

void StraightShot::Fire(UnitFighter& fighter, int dmg, float speed, const Shared<InDataBuff>& buff) {
  Appear(fighter, dmg);
  Register();
  // Assigned even when null, so that a shot fired again does not carry its previous buff.
  mBuff = buff;
  // Explosion turns the body and the collider off, so each launch has to turn them on again.
  goBody->SetActive(true);
  col->SetEnabled(true);
  rigid->SetVelocity({fighter.facing() * speed, 0});
  OnFired();
  OutAfter(mTraits.lifetime);
}

void StraightShot::OnTouch(UnitFighter& target) {
  if (Attack(target)) StartRoutine(Explosion());
}

bool StraightShot::Attack(UnitFighter& target) {
  const bool hasLanded = RoleManager::Attack(mFighter, target, AttackType::FarMagicSkill, damage(), 0, true, true);
  if (hasLanded && mBuff) RoleManager::ApplyBuff(target, InDataBuff::Create(*mBuff));
  return true;
}

Routine StraightShot::Explosion() {
  // The node stays for the linger time, and without this it could go on hitting fighters while its
  // trail fades.
  col->SetEnabled(false);
  goBody->SetActive(false);
  for (const auto& trail : node().GetAllInChildren<Particles>()) trail->Stop();
  Sound(mTraits.burstSound);
  if (mTraits.burstEffect != EffectType::None) {
    EffectManager::ShowEffect(mTraits.burstEffect, node().position(), Vec2{1, 1} * mTraits.burstScale);
  }
  OnBurst();
  co_await Seconds(mTraits.linger);
  Out();
}

void StraightShot::OnBurst() {
  HitStop(0.3f, 0.1f);
  Shake(0.2f, 1, kSideways);
  rigid->SetVelocity({});
}

void UnitFireball::OnFired() {
  // Pairs the loop started here with one EndLoop, whichever of OnBurst and Out comes first.
  mIsRoaring = true;
  SoundManager::instance()->PlayLoop(SFXType::FireLoop);
}

void UnitFireball::OnBurst() {
  EndRoar();
  HitStop(0.1f, 0.3f);
  Shake(0.4f, 2, kSideways);
}

// Covers a fireball that goes out without hitting anyone. After a burst the flag is already down
// and the sound is left alone.
void UnitFireball::Out() {
  EndRoar();
  StraightShot::Out();
}

void UnitFireball::EndRoar() {
  // Only once: after the burst the same loop is the sound of the burn that it left.
  if (std::exchange(mIsRoaring, false)) SoundManager::instance()->EndLoop(SFXType::FireLoop);
}

bool HeavyArrow::Attack(UnitFighter& target) {
  if (!RoleManager::Attack(mFighter, target, AttackType::FarPhysicsSkill, damage(), kHeavyKnock, false, true)) {
    // False keeps OnTouch from starting the explosion, so the collider and the body stay on.
    return false;
  }
  KnockDown(target);
  return true;
}

void HeavyArrow::OnBurst() {
  // The body is already hidden by now, but its sprite and position still supply the broken pieces.
  const Sprite arrow = goBody->Get<SpriteRenderer>()->sprite;
  EffectManager::ShowBrokenWeapon(goBody->position(), node().localRotation(), arrow, true);
  HitStop(0.1f, 0.4f);
  Shake(0.4f, 2, kSideways);
}

}  // namespace pomble
