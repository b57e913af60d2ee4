#pragma once

#include "game/data/TableFront.h"
#include "model/tables/TextRows.h"

namespace pomble {

struct Data_Dialog : TableFront<Data_Dialog, DialogRow> {
  /// The rows of a group, in order; empty when there is none.
  static SharedList<Data_Dialog> GetData(int scenarioID) { return RowsOf(scenarioID); }
};

}  // namespace pomble
