#pragma once

#include "game/data/TableFront.h"
#include "model/tables/TotemRows.h"

namespace pomble {

struct Data_TotemPrice : TableFront<Data_TotemPrice, TotemPriceRow> {
  /// Less the player's faith bonus.
  int GetUpgradePrice(int grade) const;
};

}  // namespace pomble
