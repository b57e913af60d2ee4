#pragma once

#include "game/battle/ActAttacks.h"

namespace pomble {

/// Rolls through the opponent, untouchable.
class ActRoll : public ActBase {
 public:
  using ActBase::ActBase;
  Routine Act() override;
};

class ActJumpNear : public ActBase {
 public:
  using ActBase::ActBase;
  Routine Act() override;
};

class ActJumpFar : public ActBase {
 public:
  using ActBase::ActBase;
  Routine Act() override;
};

/// Flinches from a hit.
class ActStiff : public ActArmed {
 public:
  using ActArmed::ActArmed;
  Routine Act() override;
};

/// Is thrown off its feet, and gets up again if it lives.
class ActKnock : public ActArmed {
 public:
  using ActArmed::ActArmed;
  Routine Act() override;
};

/// Staggers back, open to a blow.
class ActCrash : public ActBase {
 public:
  using ActBase::ActBase;
  Routine Act() override;
};

class ActWin : public ActBase {
 public:
  using ActBase::ActBase;
  Routine Act() override;
};

}  // namespace pomble
