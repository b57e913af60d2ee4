/*
 * Fronts the coin box rows and adds access to the last.
 */
#pragma once

#include "game/data/TableFront.h"
#include "model/tables/EconomyRows.h"

namespace pomble {

struct Data_CoinBox : TableFront<Data_CoinBox, CoinBoxRow> {
  static Shared<Data_CoinBox> max();
};

}  // namespace pomble
