/*
 * Answers the yes-or-no tests by which a behaviour graph chooses its branch. CheckFighterCondition
 * handles what depends on the fighter itself or on the arena, and passes the rest to CheckTarget
 * together with the current target. Both read the live battle records and change none of them. The
 * one parameter serves as a distance, a share, an amount or an enum value, depending on the
 * condition.
 */
#include "game/battle/FighterConditions.h"

#include "game/battle/IngameEnv.h"
#include "game/battle/UnitFighter.h"
#include "game/data/ConfigData.h"
#include "game/skills/SkillBase.h"

namespace pomble {
namespace {

/// Beyond this the edge of the arena is near.
constexpr float kWallAreaX = 6;

// The share is a fraction of the base Hp and the bound counts: with 200 Hp and a share of 0.3 it
// holds from 60 upwards.
bool HasHpShare(const UnitFighter& unit, float share) { return unit.data->curHp >= share * unit.data->Hp; }

bool IsUsingAttackSkill(const UnitFighter& unit) {
  if (unit.data->curAction != UnitAction::UseSkill || !unit.data->curSkill) return false;
  const SkillType type = unit.data->curSkill->data->skillType();
  return type == SkillType::Physics || type == SkillType::Magic;
}

// Needs a living fighter on both sides within range. From x 0 with range 2, others at -1.5 and 1
// give true, while two on the same side give false. One at exactly the same x counts as right.
bool IsSurrounded(const UnitFighter& unit, float range) {
  bool hasLeft = false;
  bool hasRight = false;
  for (const auto& other : IngameEnv::instance->unitList) {
    const float offset = other->position().x - unit.position().x;
    if (other != &unit && other->isAlive() && std::abs(offset) <= range) (offset < 0 ? hasLeft : hasRight) = true;
  }
  return hasLeft && hasRight;
}

bool CheckTarget(UnitFighter& unit, UnitFighter& target, AINodeCondition condition, float parameter) {
  const int number = static_cast<int>(parameter);
  const float x = unit.position().x;
  switch (condition) {
    case AINodeCondition::Distance:
      return std::abs(x - target.position().x) < parameter;
    case AINodeCondition::EnermyHP:
      return HasHpShare(target, parameter);
    case AINodeCondition::WallArea:
      // Near a wall and farther out than the target: at x -7 with the target at 5 it holds, as 7
      // is above both 6 and 5. With the target at 8 it fails.
      return std::abs(x) > kWallAreaX && std::abs(x) > std::abs(target.position().x);
    case AINodeCondition::EnermyUseAttackSkill:
      return IsUsingAttackSkill(target);
    case AINodeCondition::EnermyState:
      return target.data->HasBuff(static_cast<BuffType>(number));
    case AINodeCondition::EnermyAction:
      return target.data->curAction == static_cast<UnitAction>(number);
    case AINodeCondition::EnermyLookAtMe:
      return target.IsLookLeft() == unit.IsLeftPos();
    case AINodeCondition::EnermyTargetMe:
      return target.targetUnit() == &unit;
    case AINodeCondition::EnermyStuckState:
      return IsStuck(target);
    default:
      return false;
  }
}

}  // namespace

// One buff from the configured list is enough; an ended buff still counts until it is dropped from
// the record.
bool IsStuck(const UnitFighter& unit) {
  return std::ranges::any_of(ConfigData::stuckBuffList, [&unit](BuffType type) { return unit.data->HasBuff(type); });
}

bool CheckFighterCondition(UnitFighter& unit, AINodeCondition condition, float parameter) {
  const IngameEnv& env = *IngameEnv::instance;
  // For conditions whose parameter is an enum value or a count; the cast cuts off the fraction, so
  // 2.9 becomes 2.
  const int number = static_cast<int>(parameter);
  switch (condition) {
    case AINodeCondition::MapHasItem:
      // A fighter banned from items gets false even when there is one to pick up.
      return !unit.data->HasBuff(BuffType::BanItem) && env.HasItem(unit);
    case AINodeCondition::MyHP:
      return HasHpShare(unit, parameter);
    case AINodeCondition::MyStamina:
      return unit.data->curStamina >= parameter;
    case AINodeCondition::MyState:
      return unit.data->HasBuff(static_cast<BuffType>(number));
    case AINodeCondition::MyAction:
      return unit.data->curAction == static_cast<UnitAction>(number);
    case AINodeCondition::MyAtkRange:
      return env.HasUnit(unit, unit.GetStatus(UnitStatus::AtkRange));
    case AINodeCondition::HasSkillType:
      return unit.HasSkillType(number);
    case AINodeCondition::MyEquipType:
      return unit.weapon->type() == static_cast<WeaponType>(number);
    case AINodeCondition::HasThrowItem:
      return unit.weapon->type() == WeaponType::Throw;
    case AINodeCondition::HasFarWeapon:
      return unit.weapon->type() == WeaponType::Throw || unit.weapon->type() == WeaponType::Bow;
    case AINodeCondition::HasItem:
      return !unit.IsDefaultWeapon();
    case AINodeCondition::Random:
      return Random::Value() <= parameter;
    case AINodeCondition::NearProjectile:
      return env.HasProjectile(unit, parameter);
    case AINodeCondition::MyPosBetween:
      return IsSurrounded(unit, parameter);
    case AINodeCondition::Flag:
      return unit.data->aiFlag;
    case AINodeCondition::UnitCount:
      // An exact match, not a minimum.
      return env.livingCount() == number;
    default: {
      const auto target = unit.targetUnit();
      // The target is tested before it is dereferenced, so CheckTarget can rely on having one.
      return target && CheckTarget(unit, *target, condition, parameter);
    }
  }
}

}  // namespace pomble
