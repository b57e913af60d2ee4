/*
 * Runs a homing flame that ends in a blast. Summon picks a near target and starts two routines:
 * one swaps the wing sprites without an end of its own, the other moves the flame step by step and
 * calls Boom when the time is up. A touch does no damage; it only changes mTarget, which the next
 * step reads.
 */
#include "game/skills/UnitFireSpirit.h"

#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

constexpr float kRange = 2;
constexpr float kKnock = 0.3f;
constexpr float kStepTime = 0.2f;
constexpr float kStepLength = 0.5f;

}  // namespace

POMBLE_COMPONENT(UnitFireSpirit);

void UnitFireSpirit::Bind(Binder& bind) {
  BIND(sprRenderer);
  BIND_ATTRS(wingSprites);
}

void UnitFireSpirit::Summon(UnitFighter& fighter, int dmg, float duration, int buffID, const Shared<Data_Skill>& data) {
  node().SetScale(fighter.node().scale());
  node().SetZ(ConfigData::FRONT_Z);
  Appear(fighter, dmg);
  Register();
  mBuffID = buffID;
  mSkillData = data;
  mTarget = IngameEnv::instance->GetNearTarget(fighter, 0);
  StartRoutine(CoFlicker());
  StartRoutine(CoDrift(duration));
}

void UnitFireSpirit::OnTouch(UnitFighter& target) { mTarget = target; }

Routine UnitFireSpirit::CoFlicker() {
  for (size_t frame = 0;; ++frame) {
    sprRenderer->sprite = wingSprites[frame % wingSprites.size()];
    const float roll = Random::visual().Value();
    // One roll picks the wait: 0.8 gives 0.1 seconds, 0.5 gives 0.07 and 0.2 gives 0.03.
    co_await GroundSeconds(roll > 0.7f ? 0.1f : roll > 0.4f ? 0.07f : 0.03f);
  }
}

Routine UnitFireSpirit::CoDrift(float duration) {
  // A duration of 3 makes about 15 steps of half a unit. Time runs down even without a target, and
  // zero or less goes straight to the blast.
  for (; duration > 0; duration -= kStepTime) {
    if (mTarget) {
      // The heading is taken afresh at each step, so the flame follows a target that moves.
      const Vec2 here = node().position();
      const Vec2 step = (mTarget->position() - here).normalized() * kStepLength;
      Tween::Move(node(), here + step, kStepTime).SetEase(Ease::Linear);
    }
    co_await GroundSeconds(kStepTime);
  }
  Boom();
}

void UnitFireSpirit::Boom() {
  for (const auto& target : FightersAround(node().position(), kRange)) {
    RoleManager::Attack(mFighter, *target, AttackType::FarMagicSkill, mDmg, kKnock, false, true);
    if (mBuffID != 0) {
      const auto burn = InDataBuff::Create(mFighter, mBuffID);
      // An attack power of 200 and a Value3 of 0.5 give a buff value of 100.
      burn->buffValue = mFighter->GetStatus(UnitStatus::AtkPower) * mSkillData->Value3;
      RoleManager::ApplyBuff(*target, burn);
    }
    KnockDown(*target);
  }
  Explode(node().position());
  Out();
}

}  // namespace pomble
