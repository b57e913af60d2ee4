#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/UnitFighter.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"

namespace pomble {
namespace {

/// How far above another a falling fighter must be to stomp on it rather than bump into it.
constexpr float kStompHeight = 0.2f;

}  // namespace

Ref<UnitFighter> UnitFighter::targetUnit() {
  if (!mTargetUnit) mTargetUnit = IngameEnv::instance->GetNearTarget(*this, 0);
  return mTargetUnit;
}

bool UnitFighter::IsLeftPos() {
  mTargetUnit = IngameEnv::instance->GetNearTarget(*this, 0);
  return position().x < (mTargetUnit ? mTargetUnit->position().x : 0);
}

void UnitFighter::Look(bool isNear) { SetFacing(IsLeftPos() == isNear ? 1 : -1); }

void UnitFighter::Look(bool isLeft, float speed) { SetFacing((isLeft ? speed > 0 : speed < 0) ? -1 : 1); }

void UnitFighter::Move(bool isNear, bool moveMotion) { Move(isNear ? -1 : 1, moveMotion, false, true); }

void UnitFighter::Move(float speed, bool moveMotion, bool isReplace, bool changeDirection) {
  if (speed == 0) return Halt();
  if (isAirborne()) return;
  const bool isLeft = IsLeftPos();
  if (changeDirection) Look(isLeft, speed);
  if (!isReplace) speed *= GetStatus(UnitStatus::Speed);
  data->curSpeed = isLeft ? -speed : speed;
  if (moveMotion && data->curAction != UnitAction::MoveNear && data->curAction != UnitAction::MoveFar) {
    data->curAction = speed < 0 ? UnitAction::MoveNear : UnitAction::MoveFar;
    anim->ChangeMotion(UnitMotion::Move);
  }
}

void UnitFighter::SetVelocity(float value) {
  rigid->SetVelocity({(IsLeftPos() ? -value : value) * ConfigData::SPEED, rigid->velocity().y});
}

void UnitFighter::Launch(Vec2 velocity) {
  rigid->SetVelocity(velocity);
  data->jumpType = JumpType::Jump;
}

void UnitFighter::Jump() { Launch({rigid->velocity().x, kJumpSpeed}); }

void UnitFighter::Land() {
  data->jumpType = JumpType::None;
  Halt();
}

void UnitFighter::OnFloor(Node& other) {
  // A fighter that is thrown up in the very step in which it touches down has not landed.
  const bool isLeaving = rigid->velocity().y > 1;
  if (IngameEnv::instance->floor == &other && isAirborne() && !isLeaving) Land();
}

void UnitFighter::OnCollisionEnter(const Contact& contact) {
  const auto other = IngameEnv::instance->FighterOf(contact.other);
  if (!other) return;
  if (data->jumpType == JumpType::Down && position().y - other->position().y > kStompHeight) {
    data->jumpType = JumpType::Jump;
    RoleManager::InvokeMsg(MsgType::Jump, this);
    RoleManager::Attack(this, *other, AttackType::Jump, ConfigData::JUMP_ATKPOWER, 0, true, false);
    SoundManager::instance()->PlaySFX(SFXType::HitJump);
    Jump();
    // At the edge neither fighter can give way, and the stomper would bounce on the same head for ever.
    if (std::abs(position().x) > ConfigData::STAGE_ENDPOINT) {
      data->curSpeed = -Sign(position().x) * ConfigData::BOUNCE_POWER;
    }
  } else {
    SetVelocity(ConfigData::BOUNCE_POWER);
    other->SetVelocity(ConfigData::BOUNCE_POWER);
  }
}

}  // namespace pomble
