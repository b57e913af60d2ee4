/*
 * Fronts the act rows, which are looked up by unit action.
 */
#pragma once

#include "game/data/TableFront.h"
#include "model/tables/FighterRows.h"

namespace pomble {

struct Data_Act : TableFront<Data_Act, ActRow> {
  static Shared<Data_Act> GetData(UnitAction action);
};

}  // namespace pomble
