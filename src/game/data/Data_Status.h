#pragma once

#include "game/data/TableFront.h"
#include "model/tables/FighterRows.h"

namespace pomble {

struct Data_Status : TableFront<Data_Status, StatusRow> {
  /// The cap of a stat, 0 when it has none.
  static float GetValue(UnitStatus status);
};

}  // namespace pomble
