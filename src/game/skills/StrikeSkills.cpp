/*
 * Carries out weapon attacks as routines that start a motion, wait for its hit frame and then let
 * the weapon attack. Hit sounds and weapon wear follow only if that attack reports a hit.
 * SkillRush and SkillCounter go through Strike, while BlowSkill has its own sequence, which its
 * subclasses vary through traits and overrides. SkillDrainAttack wraps that sequence in a
 * temporary buff.
 */
#include "game/skills/StrikeSkills.h"

#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

constexpr int kDrainBuffID = 92;

}  // namespace

UnitMotion StrikeSkill::weaponMotion() const { return ConfigData::attackMotionDic.at(fighter->weapon->type()); }

bool StrikeSkill::holdsSwingWeapon() const { return fighter->weapon->type() == WeaponType::Swing; }

// The trail belongs to the swing and shows even on a miss.
void StrikeSkill::Strike(const Shared<InDataBuff>& buff, int dmg, float knockPower, AttackType type) const {
  if (holdsSwingWeapon()) EffectManager::ShowWeaponTrail(*fighter);
  if (!fighter->weapon->AttackUnit(*fighter, buff, dmg, knockPower, true, type)) return;
  Sound(SFXType::HitDefault);
  fighter->UseWeapon();
}

Routine SkillRush::Excute() {
  // A weak push keeps the victim in reach of the next strike.
  constexpr float kKnock = -0.75f;

  // Worked out once, before the weapon is changed, and used for all the strikes.
  const int dmg = damage();
  fighter->ChangeWeapon(WeaponType::DefaultWeapon);
  // The fraction is dropped, so 2.9 gives two strikes, and anything below 1 gives none.
  for (int left = static_cast<int>(data->Value2); left > 0; --left) {
    fighter->Look(true);
    Play(weaponMotion(), 0.33f, fighter->GetStatus(UnitStatus::AtkRate) * data->Value3);
    co_await fighter->WaitForHitFrame();
    Strike(nullptr, dmg, kKnock, AttackType::NearPhysicsSkill);
    co_await fighter->WaitForMotion(0.8f);
  }
  co_await Finish();
}

Routine SkillCounter::Excute() {
  const int dmg = damage();
  fighter->ChangeWeapon(WeaponType::Shield);
  Play(UnitMotion::Guard);
  bool& isBlock = fighter->data->isBlock;
  // Clears an earlier block, which would otherwise end the guard at once and set off the counter.
  // The reference lets the loop below see the flag change while it waits.
  isBlock = false;
  for (float timeLeft = data->Value2; timeLeft > 0 && !isBlock; timeLeft -= Time::delta()) co_await NextFrame();
  // Reads the result and resets the flag in one step. Without a block the skill ends here, with no
  // aura and no answering blow.
  if (!std::exchange(isBlock, false)) {
    fighter->ChangePosZ(ConfigData::NORMAL_Z);
    co_return;
  }

  fighter->Halt();
  ShowAura();
  HitStop(0.1f, 0.2f);
  Sound(SFXType::Ciritical);
  co_await GroundSeconds(0.05f);

  fighter->data->curSpeed = fighter->facing();
  fighter->ChangeWeapon(WeaponType::DefaultWeapon);
  Play(weaponMotion(), 0.15f);
  co_await fighter->WaitForHitFrame();
  Strike(MakeBuff(data->BuffID), dmg, 0, AttackType::Near);
  co_await StopAndFinish();
}

Routine BlowSkill::Excute() {
  Play(motion());
  const int dmg = damage();
  fighter->data->atkTime = false;
  // A range stat of 1.4 puts the trail 1.5 ahead. This sets only where the trail appears; the
  // weapon decides who is hit.
  const float reach = fighter->GetStatus(UnitStatus::AtkRange) + 0.1f;
  co_await fighter->WaitForHitFrame();

  ShowTrail(reach);
  if (fighter->weapon->AttackUnit(*fighter, enchantment(), dmg, 0, true, mTraits.attackType)) {
    for (const SFXType sound : mTraits.hitSounds) Sound(sound);
    HitStop(0.3f, 0.3f);
    fighter->UseWeapon();
    OnStruck();
  }
  co_await fighter->WaitForMotion();
}

void BlowSkill::ShowTrail(float reach) const {
  if (!holdsSwingWeapon()) return;
  EffectManager::ShowEffect(mTraits.trail, Ahead({reach, -0.374f}), {fighter->facing() * 1.2f, 1});
}

// Leaves out the check for a swing weapon, because this skill plays the swing motion with any
// weapon.
void SkillStunBlow::ShowTrail(float) const { EffectManager::ShowWeaponTrail(*fighter); }

// The buff has to be on the caster before the blow lands, so it is applied ahead of the whole base
// sequence.
Routine SkillDrainAttack::Excute() {
  const auto drain = MakeBuff(kDrainBuffID, data->Value2);
  RoleManager::ApplyBuff(*fighter, drain);
  co_await BlowSkill::Excute();
  // Compares the buff itself and not just its type, so another of the same type that has replaced
  // it in the meantime stays.
  if (fighter->data->GetBuff(drain->type()) == drain) RoleManager::RemoveBuff(*fighter, *drain);
}

void SkillDrainAttack::OnStruck() const { EffectManager::ShowEffect(EffectType::MagicBoom, fighter->position()); }

}  // namespace pomble
