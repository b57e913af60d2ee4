/*
 * Runs the close-quarters skills as routines that start a motion, then wait for striking frames or
 * drive the speed step by step, and deal their blows through RoleManager or the weapon. Where a
 * skill does damage, it is worked out before the first wait, so a change of attack power in
 * mid-move does not alter the blow. The moving skills steer by writing the fighter's
 * `data->curSpeed`. The armoured ones put on their buff as the motion starts and lose it in Exit,
 * which an interruption reaches too.
 */
#include "game/skills/HeavySkills.h"

#include "game/core/SUtil.h"
#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

// The row that PutOnArmour applies. Exit removes the armour by buff type, not by this id, so the
// row has to be of type Superamor.
constexpr int kSuperamorBuffID = 42;

void FeelHeavyBlow(float hitStop) {
  Sound(SFXType::Smash);
  HitStop(0.1f, hitStop);
  Shake(0.4f, 2);
}

}  // namespace

// Targets are gathered once, at the moment of the call, so callers wait for the striking frame
// first.
bool SmashSkill::Smash(int dmg, float hitStop) const {
  EffectManager::ShowEffect(EffectType::WeaponSmash, Ahead({1.7f, -0.374f}), {fighter->facing() * 1.7f, 1.3f});
  const auto targets = fighter->weapon->GetTargets(*fighter);
  for (const auto& target : targets) {
    RoleManager::Attack(fighter, *target, AttackType::NearPhysicsSkill, dmg, kHeavyKnock, false, false);
    KnockDown(*target);
  }
  // One sound, one hit stop and one shake for the whole blow, however many fighters it strikes.
  if (!targets.empty()) FeelHeavyBlow(hitStop);
  return !targets.empty();
}

Routine SkillPowerAttack::Excute() {
  Play(UnitMotion::Skill_Smash);
  const int dmg = damage();
  co_await fighter->WaitForHitFrame();
  // A smash that meets nobody does not count as a use of the weapon.
  if (Smash(dmg, 0.4f)) fighter->UseWeapon();
  co_await StopAndFinish();
}

Routine SkillLeapAttack::Excute() {
  constexpr float kTakeOffSpeed = 15;
  constexpr float kLandsShortBy = 0.9f;

  const int dmg = damage();
  const auto target = Aim();
  // Read after Aim, which may have turned the fighter round.
  const float sx = fighter->facing();
  // Facing right from x = 0 towards a target at x = 5, it aims for 4.1 and needs 4.1 / 0.88, about
  // 4.66, unless `Value2` caps it. With no target it leaps straight up.
  fighter->Launch({target ? LobSpeed(target->position().x - kLandsShortBy * sx, data->Value2) : 0, kTakeOffSpeed});
  Play(UnitMotion::Skill_Air);
  Sound(SFXType::SwingFast);
  co_await fighter->WaitForLanding();

  Play(UnitMotion::Skill_Smash, 0.3f);
  const Vec2 reach{fighter->weapon->data->AtkRange * sx, 0};
  EffectManager::ShowEffect(EffectType::Dirt, fighter->footPosition() + reach, {sx * -1.5f, 1.5f});
  co_await fighter->WaitForHitFrame();
  Smash(dmg, 0.2f);
  co_await StopAndFinish();
}

void ArmouredSkill::PutOnArmour() const { BuffSelf(kSuperamorBuffID); }

// Casting also comes here after a silenced cast, so there may be no armour to remove.
void ArmouredSkill::Exit() {
  SkillBase::Exit();
  RoleManager::RemoveBuff(*fighter, BuffType::Superamor);
}

Routine SkillSpiner::Excute() {
  constexpr int kMaxStrikes = 10;
  constexpr int kTurnsPerDust = 3;
  constexpr float kRebound = -0.9f;
  constexpr float kSteering = 2;

  Play(UnitMotion::Skill_Spin);
  PutOnArmour();
  const int dmg = damage();
  const float topSpeed = data->Value3;
  const float startFacing = fighter->facing();
  const auto target = IngameEnv::instance->GetNearTarget(*fighter, 0);
  if (target) fighter->SetTargetUnit(target);

  float speed = 0;
  int turns = 0;
  int strikes = 0;
  // Ends when the time is up or at the tenth strike, whichever comes first.
  for (float timeLeft = data->Value2; timeLeft > 0 && strikes < kMaxStrikes;) {
    const float pull = target ? Clamp(target->position().x - fighter->position().x, -1.0f, 1.0f) : 0;
    // The pull is full from 1 unit away and weaker nearer. At a top speed of 3 and a frame of 0.02
    // s, a full pull adds 0.12, so it takes half a second to reach top speed from rest, whatever
    // that speed is.
    speed = Clamp(speed + pull * topSpeed * Time::delta() * kSteering, -topSpeed, topSpeed);
    co_await NextFrame();
    timeLeft -= Time::delta();
    if (TakeHitFrame()) {
      if (fighter->weapon->AttackUnit(*fighter, nullptr, dmg, kHeavyKnock, true, AttackType::NearPhysicsSkill)) {
        Sound(SFXType::HitDefault);
        fighter->UseWeapon();
        ++strikes;
        // Turns the fighter back with nine tenths of its speed: 2 becomes -1.8. The steering above
        // then draws it in again.
        speed *= kRebound;
      }
      // Counts striking frames whether or not they hit, so the dust comes with the third, the
      // sixth and so on.
      if (++turns % kTurnsPerDust == 0) ShowSpinDust();
      ShowSpinTrail(startFacing);
    }
    // Its own blow may have come back and felled it.
    if (fighter->isAlive()) fighter->data->curSpeed = speed;
  }
  // Not StopAndFinish: the fighter keeps its last speed while the motion plays out, and halts only
  // then.
  co_await Finish();
  fighter->Halt();
}

void SkillSpiner::ShowSpinDust() const {
  const Vec2 spot = fighter->footPosition() + Vec2{Random::Range(-0.2f, 0.2f), 0};
  const float size = Random::Range(0.75f, 1.5f);
  EffectManager::ShowEffect(EffectType::Dirt, spot, {SUtil::Random() ? -size : size, size});
}

void SkillSpiner::ShowSpinTrail(float startFacing) const {
  // The side follows the present x scale of that node, measured against the facing at the start.
  // With a scale of -1 and a start facing of 1, the trail appears `AtkRange` towards lower x, with
  // its own scale negated.
  const float side = fighter->render->node().parent()->scale().x * startFacing;
  const Vec2 tip = fighter->position() + Vec2{side * fighter->weapon->data->AtkRange, -0.3f};
  EffectManager::ShowEffect(EffectType::WeaponAfter, tip, Vec2{1.5f, -0.2f} * side);
}

void SkillSpiner::Exit() {
  // An interruption can come while the loop has set a speed, which would otherwise carry on.
  fighter->Halt();
  ArmouredSkill::Exit();
}

Routine SkillCharge::Excute() {
  constexpr float kAcceleration = 2.5f;
  constexpr int kFramesPerDust = 11;

  Play(UnitMotion::Skill_Charge);
  PutOnArmour();
  const int dmg = damage();
  const float dir = fighter->facing();
  float speed = 0;
  for (int frame = 1;; ++frame) {
    // Full speed comes after 0.4 seconds, as 2.5 * 0.4 = 1.
    speed = Clamp(speed + dir * Time::delta() * kAcceleration, -1.0f, 1.0f);
    fighter->data->curSpeed = speed;
    co_await NextFrame();
    // Multiplying by the direction lets one test serve both ends: facing left at x = -9 gives 9.
    // The charge has no time limit, so this is what stops it when it meets nobody.
    if (Ram(dmg) || fighter->position().x * dir > ConfigData::STAGE_ENDPOINT) break;
    // No dust while the game's time stands still, as frames go on being counted then.
    if (Time::delta() > 0 && frame % kFramesPerDust == 0) KickUpDust();
  }

  Sound(SFXType::Smash);
  fighter->UseWeapon();
  if (!fighter->canStagger()) co_return;
  fighter->Halt();
  // The crash takes the place of Finish, so the step back from the front is made here.
  fighter->ChangePosZ(ConfigData::NORMAL_Z);
  fighter->Act(UnitAction::Crash, true);
}

// Strikes only the first fighter in reach, and does nothing when there is none, so it can be asked
// on each frame.
bool SkillCharge::Ram(int dmg) const {
  const auto targets = fighter->weapon->GetTargets(*fighter);
  if (targets.empty()) return false;
  UnitFighter& target = *targets.front();
  RoleManager::Attack(fighter, target, AttackType::NearPhysicsSkill, dmg, kHeavyKnock, true, false);
  RoleManager::ApplyBuff(target, MakeBuff(data->BuffID));
  HitStop(0.1f, 0.3f);
  Shake(0.4f, 2);
  KnockDown(target);
  return true;
}

Routine SkillDash::Excute() {
  constexpr float kSlowingPerStep = 0.93f;
  constexpr float kDustInterval = 0.075f;

  Play(UnitMotion::Dash);
  fighter->colBody->SetEnabled(false);
  Sound(SFXType::Magic4, 0.5f);
  Sound(SFXType::SwingSlow, 0.75f);
  // A reference, so each change below acts on the fighter at once.
  float& speed = fighter->data->curSpeed;
  speed = fighter->facing() * data->Value1 * 0.7f;
  for (float dustTime = 0;;) {
    co_await NextStep();
    if (TakeHitFrame()) break;
    // Applied per fixed step, so the slowing does not depend on the frame rate. After ten steps
    // about 48% of the speed is left.
    speed *= kSlowingPerStep;
    dustTime += Time::fixedDelta();
    if (dustTime > kDustInterval) {
      KickUpDust();
      // Keeps the remainder, so the dust holds its average pace: 0.08 leaves 0.005 towards the
      // next puff.
      dustTime -= kDustInterval;
    }
  }
  speed *= 0.5f;
  fighter->colBody->SetEnabled(true);
  co_await Finish();
  fighter->Halt();
}

Routine SkillShoulderAttack::Excute() {
  constexpr float kSpeed = 1.75f;
  constexpr float kSlowingPerStep = 0.85f;
  constexpr int kStepsPerDust = 5;

  Play(UnitMotion::Skill_ShoulderAttack);
  Sound(SFXType::Roll);
  const int dmg = damage();
  const float dir = fighter->facing();
  float& speed = fighter->data->curSpeed;
  speed = dir * kSpeed;
  co_await fighter->WaitForHitFrame();

  int steps = 0;
  // The striking frame awaited above opens the barge and the next one closes it. The body comes
  // before the test, so at least one barge is made.
  do {
    Barge(fighter->position() + Vec2{dir, 0}, dmg);
    speed *= kSlowingPerStep;
    if (++steps % kStepsPerDust == 0) KickUpDust();
    co_await NextStep();
  } while (!TakeHitFrame());

  speed *= 0.4f;
  co_await Finish();
  fighter->Halt();
}

void SkillShoulderAttack::Barge(Vec2 point, int dmg) const {
  constexpr float kRange = 0.3f;
  // Whoever is knocked down cannot be touched, so nobody is struck twice.
  for (const auto& target : FightersAround(point, kRange)) {
    RoleManager::Attack(fighter, *target, AttackType::NearPhysicsSkill, dmg, data->Value2, false, false);
    // Felt once for each fighter struck, unlike in Smash.
    FeelHeavyBlow(0.3f);
    KnockDown(*target);
  }
}

}  // namespace pomble
