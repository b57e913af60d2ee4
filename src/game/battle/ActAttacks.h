#pragma once

#include "game/battle/ActBase.h"

namespace pomble {

/// An action that ends with the normal weapon back in hand.
class ActArmed : public ActBase {
 public:
  using ActBase::ActBase;
  void Exit() override;

 protected:
  /// Comes to the front, stands still, faces the opponent, and forgets any earlier striking frame.
  void Open();
  /// Goes back to the normal depth, and exits.
  void Close();
  /// Strikes whoever the weapon touches.
  void Strike();
};

/// A blow with the weapon in hand.
class ActAttack : public ActArmed {
 public:
  using ActArmed::ActArmed;
  Routine Act() override;
};

class ActAttackBow : public ActArmed {
 public:
  using ActArmed::ActArmed;
  Routine Act() override;
};

/// The attack of a weapon that is made for throwing.
class ActAttackThrow : public ActArmed {
 public:
  using ActArmed::ActArmed;
  Routine Act() override;
};

/// A leap that comes down just short of the target, swinging.
class ActJumpAttack : public ActArmed {
 public:
  using ActArmed::ActArmed;
  Routine Act() override;

 private:
  float LeapSpeed() const;
};

/// An armoured run that ends only when it meets a fighter.
class ActChargeAttack : public ActArmed {
 public:
  using ActArmed::ActArmed;
  Routine Act() override;
  void Exit() override;

 private:
  void Ram(UnitFighter& target, int dmg);
};

/// Throws away a weapon that was picked up, whatever its kind.
class ActThrowItem : public ActArmed {
 public:
  using ActArmed::ActArmed;
  Routine Act() override;
};

class ActShield : public ActArmed {
 public:
  using ActArmed::ActArmed;
  Routine Act() override;
  void Exit() override;
};

}  // namespace pomble
