/*
 * Turns a motion into an animator state and a playback speed taken from the fighter's record, and
 * carries the strike event of a clip back into that record. ChangeMotion gets the two through
 * StateOf and SpeedOf; later OnAnimationEvent picks out the strike by its name and OnAttackEvent
 * raises atkTime.
 */
#include "game/battle/FighterAnim.h"

#include <array>

#include "game/battle/UnitFighter.h"

namespace pomble {
namespace {

/// In the order of UnitMotion.
constexpr auto kStateNames = std::to_array<std::string_view>({
    "Fighter_Idle",
    "Fighter_Move",
    "Fighter_Dash",
    "Fighter_Jump",
    "Fighter_Air",
    "Fighter_Damaged",
    "Fighter_Knocked",
    "Fighter_Down",
    "Fighter_Stand",
    "Fighter_Roar",
    "Fighter_Throw",
    "Fighter_Crash",
    "Fighter_Attack_Stab",
    "Fighter_Attack_Swing",
    "Fighter_Attack_AirSwing",
    "Fighter_Attack_Bow",
    "Fighter_Guard",
    "Fighter_Casting",
    "Fighter_Casting2",
    "Fighter_Skill_Blow",
    "Fighter_Skill_Smash",
    "Fighter_Roll",
    "Fighter_Stun",
    "Fighter_Skill_Fire",
    "Fighter_Skill_Charge",
    "Fighter_Skill_Spin",
    "Fighter_Skill_Air",
    "Fighter_Dance1",
    "Fighter_Skill_PowerShot",
    "Fighter_Skill_ShoulderAttack",
});

constexpr float kDamagedLength = 0.333f;

// The enum value is the index, so a motion added to UnitMotion needs its name at the same place;
// at() throws past the end.
std::string_view StateOf(UnitMotion motion) { return kStateNames.at(static_cast<size_t>(motion)); }

}  // namespace

POMBLE_COMPONENT(FighterAnim);

void FighterAnim::Bind(Binder& bind) { bind.Self(anim); }

void FighterAnim::ChangeMotion(UnitMotion motion, float normalizedTime, float replaceSpeed) {
  // During a jump the request is dropped whole, so the clip, its speed and curMotion stay as they
  // were.
  if (motion == UnitMotion::Move && unit->data->jumpType == JumpType::Jump) return;
  anim->speed = replaceSpeed > 0 ? replaceSpeed : SpeedOf(motion);
  anim->Play(StateOf(motion), normalizedTime > 0 ? std::optional(normalizedTime) : std::nullopt);
  curMotion = motion;
}

float FighterAnim::SpeedOf(UnitMotion motion) const {
  using enum UnitMotion;
  switch (motion) {
    case Move:
      return std::abs(unit->data->curSpeed);
    case Throw:
    case Attack_Stab:
    case Attack_Swing:
    case Attack_AirSwing:
    case Attack_Bow:
    case Skill_Smash:
      return unit->GetStatus(UnitStatus::AtkRate);
    case Damaged:
      // Stretches the clip over the stagger: a delay of 0.666 gives speed 0.5. With no delay there
      // is nothing to divide by, so it plays at 1.
      return unit->data->curStiffDelay > 0 ? kDamagedLength / unit->data->curStiffDelay : 1;
    default:
      return 1;
  }
}

bool FighterAnim::IsPlaying(UnitMotion motion) const { return anim->state() == StateOf(motion); }

void FighterAnim::OnAttackEvent() {
  if (unit->data) unit->data->atkTime = true;
}

void FighterAnim::OnAnimationEvent(std::string_view name, std::string_view) {
  if (name == "OnAttackEvent") OnAttackEvent();
}

}  // namespace pomble
