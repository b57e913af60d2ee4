#pragma once

#include "game/data/TableFront.h"
#include "model/tables/ItemRows.h"

namespace pomble {

struct Data_Gacha : TableFront<Data_Gacha, GachaRow> {
  /// The rows of a group, in order; empty when there is none.
  static SharedList<Data_Gacha> GetData(int gachaID) { return RowsOf(gachaID); }
};

}  // namespace pomble
