/*
 * Runs the attacks and the guard as routines that follow the animation. The plain blow, the bow
 * and the throw call Open, start a motion, wait for its striking frame, act, wait for the motion
 * to finish and call Close. The leap and ActThrowItem watch atkTime in the fighter's data
 * themselves and clear it as they read it. Exit is the shared way out, which puts the default
 * weapon back, so an override must call ActArmed::Exit as well.
 */
#include "game/battle/ActAttacks.h"

#include "game/battle/EffectManager.h"
#include "game/battle/Impact.h"
#include "game/battle/ResourceIngame.h"
#include "game/battle/RoleManager.h"
#include "game/battle/ThrowItem.h"
#include "game/battle/UnitFighter.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"

namespace pomble {
namespace {

constexpr float kLeapSeconds = 0.6f;
constexpr float kLeapShortfall = 0.7f;

constexpr int kChargeArmourBuffID = 42;
constexpr int kChargeVictimBuffID = 3;
constexpr float kChargeAcceleration = 2.5f;
constexpr float kChargeKnockPower = 0.5f;
constexpr int kChargeFramesPerDust = 4;
constexpr Impact kChargeImpact{.timeScale = 0.1f, .hold = 0.3f, .shakeTime = 0.4f, .shakePower = 2};

constexpr float kGuardSeconds = 1;

// Drops the fraction, so an attack power of 12.9 counts as 12.
int AttackPowerOf(const UnitFighter& fighter) { return static_cast<int>(fighter.GetStatus(UnitStatus::AtkPower)); }

}  // namespace

void ActArmed::Exit() { fighter->ChangeWeapon(WeaponType::DefaultWeapon); }

void ActArmed::Open() {
  fighter->ChangePosZ(ConfigData::FRONT_Z);
  fighter->data->atkTime = false;
  fighter->Halt();
  fighter->Look(true);
}

void ActArmed::Close() {
  fighter->ChangePosZ(ConfigData::NORMAL_Z);
  Exit();
}

// A swing that touches nobody makes no sound and skips UseWeapon.
void ActArmed::Strike() {
  if (!fighter->weapon->AttackUnit(*fighter, nullptr, 0, 0, true, AttackType::Near)) return;
  SoundManager::instance()->PlaySFX(SFXType::HitDefault);
  fighter->UseWeapon();
}

Routine ActAttack::Act() {
  Open();
  fighter->anim->ChangeMotion(ConfigData::attackMotionDic.at(fighter->weapon->type()));
  co_await fighter->WaitForHitFrame();
  if (fighter->weapon->type() == WeaponType::Swing) EffectManager::ShowWeaponTrail(*fighter);
  Strike();
  co_await fighter->WaitForMotion();
  Close();
}

Routine ActAttackBow::Act() {
  Open();
  fighter->anim->ChangeMotion(UnitMotion::Attack_Bow);
  co_await fighter->WaitForHitFrame();
  const auto bow = fighter->IsDefaultWeapon() ? nullptr : fighter->weapon->data;
  ResourceIngame::Get<ThrowItem>()->Throw(WeaponType::Bow, *fighter, ThrowItem::AimOf(*fighter),
                                          AttackPowerOf(*fighter), bow);
  fighter->UseWeapon();
  co_await fighter->WaitForMotion();
  Close();
}

Routine ActAttackThrow::Act() {
  Open();
  fighter->anim->ChangeMotion(UnitMotion::Throw);
  co_await fighter->WaitForHitFrame();
  fighter->Throw();
  co_await fighter->WaitForMotion();
  Close();
}

// Picks the speed that covers the gap in kLeapSeconds. A fighter at x 0 facing 1 with its target
// at x 3 aims for 2.3, which gives 2.3 / 0.6, about 3.8, unless its Speed status sets a lower
// limit. Without a target the leap goes straight up.
float ActJumpAttack::LeapSpeed() const {
  const auto target = fighter->targetUnit();
  if (!target) return 0;
  const float distance = target->position().x - fighter->facing() * kLeapShortfall - fighter->position().x;
  const float limit = ConfigData::SPEED * fighter->GetStatus(UnitStatus::Speed);
  return Clamp(distance / kLeapSeconds, -limit, limit);
}

Routine ActJumpAttack::Act() {
  Open();
  fighter->anim->ChangeMotion(UnitMotion::Jump);
  co_await TimeScaleManager::YieldSec(0.1f);
  fighter->Launch({LeapSpeed(), UnitFighter::kJumpSpeed});
  fighter->anim->ChangeMotion(UnitMotion::Air);
  co_await TimeScaleManager::YieldSec(0.1f);
  fighter->anim->ChangeMotion(UnitMotion::Attack_AirSwing);
  while (fighter->isAirborne()) {
    // Reading the flag also clears it, so one striking frame gives one blow. If the fighter lands
    // before that frame, the loop ends without a strike.
    if (std::exchange(fighter->data->atkTime, false)) {
      EffectManager::ShowWeaponTrail(*fighter);
      Strike();
    }
    co_await NextStep();
  }
  fighter->rigid->SetVelocity({});
  fighter->Halt();
  fighter->anim->ChangeMotion(UnitMotion::Idle);
  Close();
}

Routine ActChargeAttack::Act() {
  Open();
  co_await TimeScaleManager::YieldSec(0.1f);
  fighter->anim->ChangeMotion(UnitMotion::Skill_Charge);
  RoleManager::ApplyBuff(*fighter, InDataBuff::Create(fighter, kChargeArmourBuffID));
  // Attack power and direction are read once, so a buff or a turn during the run changes neither.
  const int dmg = AttackPowerOf(*fighter);
  const float direction = fighter->facing();
  float speed = 0;
  for (int frame = 1;; ++frame) {
    // Gains 2.5 a second and stops at 1, so full speed comes after 0.4 seconds; a frame in which
    // no time passes adds nothing.
    speed = Clamp(speed + direction * Time::delta() * kChargeAcceleration, -1.0f, 1.0f);
    fighter->data->curSpeed = speed;
    co_await NextFrame();
    // The run has no time limit: the loop is left through Ram or by cancelling the routine.
    if (const auto targets = fighter->weapon->GetTargets(*fighter); !targets.empty())
      co_return Ram(*targets.front(), dmg);
    // A paused battle still has frames, which must not heap up dust.
    if (Time::delta() > 0 && frame % kChargeFramesPerDust == 0) {
      EffectManager::ShowEffect(EffectType::Dirt, fighter->footPosition(), {1.5f, 1.5f});
    }
  }
}

void ActChargeAttack::Ram(UnitFighter& target, int dmg) {
  RoleManager::Attack(fighter, target, AttackType::NearPhysicsSkill, dmg, kChargeKnockPower, true, false);
  RoleManager::ApplyBuff(target, InDataBuff::Create(fighter, kChargeVictimBuffID));
  kChargeImpact.Play();
  target.Act(UnitAction::Knock, true);
  fighter->UseWeapon();
  SoundManager::instance()->PlaySFX(SFXType::HitDefault);
  // The blow may have been reflected and killed the charger, who must stay down, or won the round.
  if (!fighter->canStagger()) return;
  fighter->ChangePosZ(ConfigData::NORMAL_Z);
  fighter->Act(UnitAction::Crash, true);
}

// Takes the Superamor buff off here and not in Ram, so that a run that is cancelled loses it too.
void ActChargeAttack::Exit() {
  ActArmed::Exit();
  RoleManager::RemoveBuff(*fighter, BuffType::Superamor);
}

Routine ActThrowItem::Act() {
  // With the default weapon in hand and nothing in invenWeapon there is nothing to throw, so what
  // remains is the short wait and Exit.
  if (!fighter->IsDefaultWeapon() || fighter->invenWeapon) {
    if (fighter->IsDefaultWeapon()) fighter->ChangeWeapon(WeaponType::DefaultWeapon);
    fighter->Halt();
    fighter->Look(true);
    fighter->anim->ChangeMotion(UnitMotion::Throw);
    fighter->data->atkTime = false;
    // A throw that was broken off into Idle throws nothing, even if its striking frame came in the same step.
    for (;;) {
      co_await NextStep();
      if (fighter->anim->IsPlaying(UnitMotion::Idle)) break;
      if (std::exchange(fighter->data->atkTime, false)) {
        fighter->Throw();
        break;
      }
    }
  }
  co_await TimeScaleManager::YieldSec(0.18f);
  Exit();
}

Routine ActShield::Act() {
  fighter->ChangeWeapon(WeaponType::Shield);
  fighter->anim->ChangeMotion(UnitMotion::Guard);
  fighter->Halt();
  fighter->Look(true);
  co_await TimeScaleManager::YieldSec(kGuardSeconds);
  fighter->anim->ChangeMotion(UnitMotion::Idle);
  Exit();
}

// Clears isBlock here, so that a guard that is cancelled stops blocking as well.
void ActShield::Exit() {
  ActArmed::Exit();
  fighter->data->isBlock = false;
}

}  // namespace pomble
