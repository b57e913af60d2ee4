/*
 * Fronts the ghost item rows with just what TableFront supplies.
 */
#pragma once

#include "game/data/TableFront.h"
#include "model/tables/LeagueRows.h"

namespace pomble {

struct Data_GhostItem : TableFront<Data_GhostItem, GhostItemRow> {};

}  // namespace pomble
