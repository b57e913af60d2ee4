/*
 * Turns an action or a weapon type into a new routine object bound to one fighter, which the
 * caller owns and has yet to start.
 */
#include "game/battle/ActBase.h"

#include "game/battle/ActAttacks.h"
#include "game/battle/ActMoves.h"
#include "game/battle/UnitFighter.h"

namespace pomble {

ActBase::ActBase(UnitFighter& target) : fighter(target) {}

std::shared_ptr<ActBase> ActBase::Create(UnitAction act, UnitFighter& fighter) {
  switch (act) {
    case UnitAction::Roll:
      return std::make_shared<ActRoll>(fighter);
    case UnitAction::Attack:
      return std::make_shared<ActAttack>(fighter);
    case UnitAction::JumpAttack:
      return std::make_shared<ActJumpAttack>(fighter);
    case UnitAction::Stiff:
      return std::make_shared<ActStiff>(fighter);
    case UnitAction::Knock:
      return std::make_shared<ActKnock>(fighter);
    case UnitAction::ThrowItem:
      return std::make_shared<ActThrowItem>(fighter);
    case UnitAction::Shield:
      return std::make_shared<ActShield>(fighter);
    case UnitAction::JumpNear:
      return std::make_shared<ActJumpNear>(fighter);
    case UnitAction::JumpFar:
      return std::make_shared<ActJumpFar>(fighter);
    case UnitAction::Win:
      return std::make_shared<ActWin>(fighter);
    case UnitAction::Crash:
      return std::make_shared<ActCrash>(fighter);
    case UnitAction::Charge:
      return std::make_shared<ActChargeAttack>(fighter);
    // Null stands for an action without a routine, so the caller must test the result before it
    // calls Act.
    default:
      return nullptr;
  }
}

// Create gives ActAttack for UnitAction::Attack whatever the fighter holds; this choice by weapon
// sends bows and throwing weapons to their own routines and leaves other types, Swing among them,
// to ActAttack.
std::shared_ptr<ActBase> ActBase::GetWeaponAct(WeaponType weaponType, UnitFighter& fighter) {
  if (weaponType == WeaponType::Bow) return std::make_shared<ActAttackBow>(fighter);
  if (weaponType == WeaponType::Throw) return std::make_shared<ActAttackThrow>(fighter);
  return std::make_shared<ActAttack>(fighter);
}

}  // namespace pomble
