/*
 * Fronts the buff rows with just what TableFront supplies.
 */
#pragma once

#include "game/data/TableFront.h"
#include "model/tables/FighterRows.h"

namespace pomble {

struct Data_Buff : TableFront<Data_Buff, BuffRow> {};

}  // namespace pomble
