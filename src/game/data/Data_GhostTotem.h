#pragma once

#include "game/data/TableFront.h"
#include "model/tables/LeagueRows.h"

namespace pomble {

struct Data_GhostTotem : TableFront<Data_GhostTotem, GhostTotemRow> {
  /// The rows of a group, in order; empty when there is none.
  static SharedList<Data_GhostTotem> GetData(int totemDeckID) { return RowsOf(totemDeckID); }
};

}  // namespace pomble
