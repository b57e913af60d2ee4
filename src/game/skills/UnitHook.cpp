/*
 * Flies a hook on a line and drags its catch back. Ready shows it with the physics off, Fire
 * launches it level, and a touch decides the rest: a failed attack sends the hook home alone, a
 * kill takes it out at once, and a living target is caught and pulled. LateUpdate redraws the line
 * between the hook and the thrower's arm.
 */
#include "game/skills/UnitHook.h"

#include "engine/render/LineRenderer.h"
#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

constexpr float kLifetime = 1.2f;
/// How far from the thrower the catch ends up.
constexpr float kPullsTo = 1.2f;

}  // namespace

POMBLE_COMPONENT(UnitHook);

void UnitHook::Bind(Binder& bind) {
  bind.Self(rigid);
  bind.Self(col);
  BIND(lineRenderer);
}

void UnitHook::Ready() {
  col->SetEnabled(false);
  rigid->simulated = false;
  lineRenderer->points.clear();
  SetActive(true);
  OutAfter(kLifetime);
}

void UnitHook::Fire(UnitFighter& fighter, int dmg, float speed) {
  Appear(fighter, dmg);
  Register();
  node().SetScale(fighter.node().scale());
  col->SetEnabled(true);
  rigid->simulated = true;
  rigid->SetVelocity({fighter.facing() * speed, 0});
}

void UnitHook::LateUpdate() {
  // Ready sets no fighter, so the line may have no far end yet.
  if (!mFighter) return;
  lineRenderer->points = {lineRenderer->node().drawPosition(), mFighter->subArmRenderer->node().drawPosition()};
}

void UnitHook::OnTouch(UnitFighter& target) {
  // Drops the lifetime set in Ready, which could otherwise take the hook out in the middle of a
  // pull.
  CancelCalls();
  if (!RoleManager::Attack(mFighter, target, AttackType::FarPhysicsSkill, mDmg, 0, true, true)) {
    StartRoutine(CoComeBack());
    return;
  }
  Sound(SFXType::HitDefault);
  if (!target.isAlive()) return Out();
  Catch(target);
  StartRoutine(CoPull(target));
}

void UnitHook::Catch(UnitFighter& target) {
  col->SetEnabled(false);
  rigid->SetVelocity({});
  rigid->simulated = false;
  // As a child of the target, the hook rides along while only the target is moved.
  node().SetParent(target.node(), /*keepWorld=*/true);
  node().SetLocalPosition({});
  node().SetLocalZ(-0.001f);
}

float UnitHook::pullTime() const {
  // Each unit of horizontal distance costs 0.0625 seconds, up to 0.7, plus 0.1. So 8 units take
  // 0.6 seconds, and 11.2 or more take 0.8.
  return std::min(std::abs(mFighter->position().x - GetPos()) * 0.0625f, 0.7f) + 0.1f;
}

Routine UnitHook::CoComeBack() {
  const float duration = pullTime();
  Tween::Move(node(), mFighter->position(), duration).SetEase(Ease::OutCirc);
  co_await GroundSeconds(duration);
  Out();
}

Routine UnitHook::CoPull(Ref<UnitFighter> target) {
  const float duration = pullTime();
  HitStop(0.1f, 0, 0.2f);
  co_await GroundSeconds(0.1f);
  // Keeps the catch on its own side of the thrower: with the thrower at 0, a target at 5 ends at
  // 1.2 and one at -5 ends at -1.2.
  const float side = target->position().x > mFighter->position().x ? 1 : -1;
  Tween::Move(target, mFighter->position() + Vec2{side * kPullsTo, 0}, duration).SetEase(Ease::OutCirc);
  co_await GroundSeconds(duration);
  Out();
}

}  // namespace pomble
