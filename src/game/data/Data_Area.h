/*
 * Fronts the area rows with just what TableFront supplies.
 */
#pragma once

#include "game/data/TableFront.h"
#include "model/tables/LeagueRows.h"

namespace pomble {

struct Data_Area : TableFront<Data_Area, AreaRow> {};

}  // namespace pomble
