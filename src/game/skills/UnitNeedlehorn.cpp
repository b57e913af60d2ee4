/*
 * Brings a beetle down and sends it charging. Summon places it above the target position, tweens
 * it down and starts a timer that sends it back up. Fire, called in time, stops that timer and
 * hands the motion from the tween to the rigid body. Each hit then deals damage and slows the
 * charge for a moment.
 */
#include "game/skills/UnitNeedlehorn.h"

#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

constexpr Vec2 kSky{0, 13};
constexpr float kRetreatTime = 1;

}  // namespace

POMBLE_COMPONENT(UnitNeedlehorn);

void UnitNeedlehorn::Bind(Binder& bind) {
  bind.Self(rigid);
  bind.Self(col);
  BIND(anim, wingRenderer);
  BIND_ATTRS(wingSprites);
}

void UnitNeedlehorn::Summon(UnitFighter& fighter, int dmg, float speed, Vec2 targetPos, float summonTime) {
  mTargetPos = targetPos;
  // The sign holds the direction, so the slowed speed in CoStiff keeps it: -10 becomes -2.
  mSpeed = fighter.facing() * speed;
  node().SetPosition(targetPos + kSky);
  node().SetScale(fighter.node().scale());
  col->SetEnabled(false);
  Appear(fighter, dmg);
  Tween::Move(node(), targetPos, summonTime).SetEase(Ease::OutCirc);
  StartRoutine(CoFlap());
  // With a summonTime of 1 the wait is 1.5 seconds, which leaves half a second after the landing
  // to call Fire.
  mSummonFail = StartRoutine(CoGiveUp(summonTime * 1.5f));
  anim->Play("Needlehorn_Appear", 0);
}

void UnitNeedlehorn::Fire() {
  Register();
  mSummonFail.Stop();
  // A descent still running would go on moving the node against the velocity. It is cut off, and
  // the node is set to where it would have landed.
  Tween::KillAll(node());
  node().SetPosition(mTargetPos);
  rigid->SetVelocity({mSpeed, 0});
  col->SetEnabled(true);
  anim->Play("Needlehorn_Attack", 0);
}

void UnitNeedlehorn::OnTouch(UnitFighter& target) {
  RoleManager::Attack(mFighter, target, AttackType::FarMagicSkill, damage(), 0, true, true);
  // A new hit restarts the slowdown; the older routine would otherwise bring back full speed too
  // early.
  mStiff.Stop();
  mStiff = StartRoutine(CoStiff());
  Sound(SFXType::HitDefault);
}

Routine UnitNeedlehorn::CoFlap() {
  for (size_t beat = 0;; ++beat) {
    for (size_t wing = 0; wing < wingRenderer.size(); ++wing) {
      // Neighbouring wings are one sprite apart: with 3 sprites, beat 4 shows sprite 1 on wing 0
      // and sprite 2 on wing 1.
      wingRenderer[wing]->sprite = wingSprites[(beat + wing) % wingSprites.size()];
    }
    co_await GroundSeconds(0.02f);
  }
}

Routine UnitNeedlehorn::CoGiveUp(float waitTime) {
  co_await GroundSeconds(waitTime);
  Tween::KillAll(node());
  Tween::Move(node(), mTargetPos + kSky, kRetreatTime).SetEase(Ease::InSine);
  co_await GroundSeconds(kRetreatTime);
  Out();
}

Routine UnitNeedlehorn::CoStiff() {
  rigid->SetVelocity({mSpeed * 0.2f, 0});
  TimeScaleManager::instance->ChangeScaleImpact(0.3f, 0.1f, 0, /*isReplace=*/false);
  Shake(0.2f, 1, kSideways);
  co_await GroundSeconds(0.05f);
  rigid->SetVelocity({mSpeed, 0});
}

}  // namespace pomble
