/*
 * Runs skills that strike or affect fighters near the caster, each as a coroutine that waits on
 * roars, frames or motions between its effects. Rage and sunlight act once on the opponents in a
 * circle, while the dance loops and calls OnBeat, which the sleep dance uses to spread its buff
 * over a column.
 */
#include "game/skills/AreaSkills.h"

#include "game/core/SoundManager.h"
#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

constexpr int kDanceBuffID = 43;

/// Unlike a blast, this also reaches those who are rolling or lying down.
auto OpponentsAround(const UnitFighter& caster, float radius) {
  return LivingFighters([&caster, radius](const UnitFighter& unit) {
    return &unit != &caster && Distance(unit.position(), caster.position()) <= radius;
  });
}

}  // namespace

Routine SkillRage::Excute() {
  constexpr float kRange = 3;

  // Read before the roar, so a change during the wait does not alter the blow.
  const int dmg = damage();
  ShowAura();
  co_await Roar();
  for (const auto& target : OpponentsAround(*fighter, kRange)) {
    RoleManager::Attack(fighter, *target, AttackType::NearPhysicsSkill, dmg, kHeavyKnock, true, true);
    Sound(SFXType::HitDefault);
    KnockDown(*target);
  }
  BuffSelf(data->BuffID, 0, data->Value2);
  HitStop(0.1f, 0.3f);
  Shake(0.5f, 2.5f);
  co_await fighter->WaitForMotion();
}

Routine SkillSunLight::Excute() {
  constexpr float kRange = 3.5f;

  ShowAura();
  Sound(SFXType::SunLightReady, 0.6f);
  EffectManager::ShowEffect(EffectType::SunLightCharge, fighter->position());
  co_await GroundSeconds(0.1f);
  co_await Roar();

  EffectManager::ShowEffect(EffectType::SunLightImpact, fighter->position());
  Sound(SFXType::SunLightImpact);
  for (const auto& target : OpponentsAround(*fighter, kRange)) {
    RoleManager::ApplyBuff(*target, MakeBuff(data->BuffID, 0, data->Value1));
    // Those in the air are knocked down; those on the ground only stiffen.
    if (target->isAirborne()) {
      KnockDown(*target);
    } else {
      target->Act(UnitAction::Stiff, false);
    }
  }
  HitStop(0.1f, 0.3f);
  co_await fighter->WaitForMotion();
}

Routine SkillDance::Excute() {
  constexpr float kBeat = 0.5f;

  Play(UnitMotion::Dance1, 0, 0.75f);
  BuffSelf(kDanceBuffID);
  co_await NextFrame();

  SoundManager::instance()->PlayLoop(SFXType::SleepDanceLoop);
  // Starting at a full beat makes the first running frame trigger one: 0.5 + 0.02 exceeds 0.5, and
  // the 0.02 left over counts toward the next, so beats do not drift.
  for (float sinceBeat = kBeat;;) {
    co_await EndOfFrame();
    if (TimeScaleManager::isStopGround) continue;
    sinceBeat += Time::delta();
    if (sinceBeat > kBeat) {
      sinceBeat -= kBeat;
      OnBeat();
    }
    if (TakeHitFrame()) break;
  }
  SoundManager::instance()->EndLoop(SFXType::SleepDanceLoop);
  Sound(SFXType::SleepDanceEnd);
  co_await Finish();
}

// Also covers a dance cut short before its loop sound was ended; the Dance buff still being there
// is the sign that there is something to clear.
void SkillDance::Exit() {
  SkillBase::Exit();
  if (!fighter->data->HasBuff(BuffType::Dance)) return;
  SoundManager::instance()->EndLoop(SFXType::SleepDanceLoop);
  RoleManager::RemoveBuff(*fighter, BuffType::Dance);
}

void SkillSleepDance::Sleep() const {
  for (const auto& target : FightersInColumn(fighter->position().x, data->Value2)) {
    // Sleepers are skipped, so later beats neither renew their buff nor cancel their act again.
    if (target == fighter || target->data->HasBuff(BuffType::Sleep)) continue;
    RoleManager::ApplyBuff(*target, MakeBuff(data->BuffID));
    target->CancelAct(true);
  }
  EffectManager::ShowEffect(EffectType::SleepGas, fighter->position());
}

}  // namespace pomble
