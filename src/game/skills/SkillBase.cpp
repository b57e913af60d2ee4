/*
 * Leads a skill from its cast to its end and gives the subclasses their common tools. Casting
 * readies the fighter, waits out the cast, runs Excute unless the fighter is silenced, and ends
 * with Exit. The tools work on `fighter` and `data`, which Create fills in after construction, so
 * a constructor must not call them.
 */
#include "game/skills/SkillBase.h"

#include "game/skills/Combat.h"

namespace pomble {
namespace {

/// Further than any two fighters can be apart.
constexpr float kAimRange = 30;

}  // namespace

Routine SkillBase::Casting() {
  Prepare();
  fighter->ChangePosZ(ConfigData::FRONT_Z);
  // A striking frame left from the previous action would otherwise be taken for one of the skill's
  // own.
  fighter->data->atkTime = false;
  Play(UnitMotion::Casting2);
  fighter->Halt();
  fighter->Look(true);
  RoleManager::InvokeMsg(MsgType::SkillCasting, fighter);
  co_await combat::GroundSeconds(castTime());
  // Asked once, after the wait: a silence that has already worn off does no harm, and one that
  // comes later does not stop the effect here.
  if (!fighter->data->HasBuff(BuffType::Silence)) {
    RoleManager::InvokeMsg(MsgType::SkillExcute, fighter);
    co_await Excute();
  }
  Exit();
}

void SkillBase::Exit() { fighter->ChangeWeapon(WeaponType::DefaultWeapon); }

// A status of 0.25 turns a cast of 2 seconds into 1.5.
float SkillBase::castTime() const { return data->CastingTime * (1 - fighter->GetStatus(UnitStatus::Casting)); }

float SkillBase::attackPower() const { return fighter->GetStatus(UnitStatus::AtkPower); }

Vec2 SkillBase::Ahead(Vec2 offset) const { return fighter->position() + offset * Vec2{fighter->facing(), 1}; }

Shared<InDataBuff> SkillBase::MakeBuff(int buffID, float value, float duration) const {
  return InDataBuff::Create(fighter, buffID, value, duration);
}

void SkillBase::BuffSelf(int buffID, float value, float duration) const {
  RoleManager::ApplyBuff(*fighter, MakeBuff(buffID, value, duration));
}

void SkillBase::Play(UnitMotion motion, float start, float speed) const {
  fighter->anim->ChangeMotion(motion, start, speed);
}

void SkillBase::ShowAura() const { EffectManager::ShowEffect(EffectType::Win, fighter->position()); }

void SkillBase::KickUpDust() const {
  EffectManager::ShowEffect(EffectType::Dirt, fighter->footPosition(), {1.5f, 1.5f});
}

// Reads and clears in one go, so each striking frame answers true to one caller only.
bool SkillBase::TakeHitFrame() const { return std::exchange(fighter->data->atkTime, false); }

Ref<UnitFighter> SkillBase::Aim() const {
  fighter->Look(true);
  const auto target = IngameEnv::instance->GetNearTarget(*fighter, kAimRange);
  // The target may be empty, so callers have to test what they get.
  fighter->SetTargetUnit(target);
  return target;
}

float SkillBase::LobSpeed(float x, float topSpeed) const {
  constexpr float kFlightTime = 0.88f;
  const float limit = topSpeed * ConfigData::SPEED;
  // A distance of 4.4 needs 4.4 / 0.88 = 5; with a limit of 3 the leap falls short.
  return Clamp((x - fighter->position().x) / kFlightTime, -limit, limit);
}

Routine SkillBase::Roar() const {
  Play(UnitMotion::Roar);
  // Not a coroutine itself: the motion starts at the call, and the caller awaits the pause that it
  // returns.
  return combat::GroundSeconds(0.2f);
}

Routine SkillBase::Finish() const {
  co_await fighter->WaitForMotion();
  // Undoes the step to the front that Casting made.
  fighter->ChangePosZ(ConfigData::NORMAL_Z);
}

Routine SkillBase::StopAndFinish() const {
  fighter->Halt();
  return Finish();
}

}  // namespace pomble
