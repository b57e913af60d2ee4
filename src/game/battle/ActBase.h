#pragma once

#include <memory>

#include "engine/Prelude.h"
#include "model/Enums.h"

namespace pomble {

class UnitFighter;

/// A fighter's action that takes time.
class ActBase {
 public:
  /// Empty for the actions that need no routine, and for UseSkill, which the skill runs itself.
  static std::shared_ptr<ActBase> Create(UnitAction act, UnitFighter& fighter);
  static std::shared_ptr<ActBase> GetWeaponAct(WeaponType weaponType, UnitFighter& fighter);

  explicit ActBase(UnitFighter& target);
  virtual ~ActBase() = default;

  virtual Routine Act() = 0;
  /// Tidies up, when the routine ends or is cancelled.
  virtual void Exit() {}

 protected:
  Ref<UnitFighter> fighter;
};

}  // namespace pomble
