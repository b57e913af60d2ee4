#pragma once

#include "game/data/TableFront.h"
#include "model/tables/TotemRows.h"

namespace pomble {

struct Data_TotemLevel : TableFront<Data_TotemLevel, TotemLevelRow> {
  /// The rows of a group, in order; empty when there is none.
  static SharedList<Data_TotemLevel> GetData(int levelID) { return RowsOf(levelID); }
};

}  // namespace pomble
