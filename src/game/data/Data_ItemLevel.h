#pragma once

#include "game/data/TableFront.h"
#include "model/tables/ItemRows.h"

namespace pomble {

struct Data_ItemLevel : TableFront<Data_ItemLevel, ItemLevelRow> {
  /// Levels below 1 count as 1. An item without any rows has one blank row for every level.
  static Shared<Data_ItemLevel> GetData(int itemID, int level);
  static int GetMaxLevel(int itemID);
};

}  // namespace pomble
