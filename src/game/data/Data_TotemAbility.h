#pragma once

#include "game/data/TableFront.h"
#include "model/tables/TotemRows.h"

namespace pomble {

struct Data_TotemAbility : TableFront<Data_TotemAbility, TotemAbilityRow> {
  /// What a stored roll of 0 to 128 is worth at a grade.
  static float GetValue(int abilityType, int grade, int value);
  static bool IsMaxValue(int value);
};

}  // namespace pomble
