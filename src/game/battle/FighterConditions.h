#pragma once

#include "model/Enums.h"

namespace pomble {

class UnitFighter;

/// The test of a behaviour graph's condition node, as far as fighters and the ghost share it. The ghost's own tests
/// are false here, and so are those about a target when there is none.
bool CheckFighterCondition(UnitFighter& unit, AINodeCondition condition, float parameter);

/// Whether a buff has taken the fighter's will away.
bool IsStuck(const UnitFighter& unit);

}  // namespace pomble
