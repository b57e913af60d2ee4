#pragma once

#include "game/data/TableFront.h"
#include "model/tables/EconomyRows.h"

namespace pomble {

struct Data_GoodsReward : TableFront<Data_GoodsReward, GoodsRewardRow> {
  /// The rows of a group, in order; empty when there is none.
  static SharedList<Data_GoodsReward> GetData(int goodsID) { return RowsOf(goodsID); }
};

}  // namespace pomble
