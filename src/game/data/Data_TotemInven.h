/*
 * Fronts the totem inventory rows with just what TableFront supplies.
 */
#pragma once

#include "game/data/TableFront.h"
#include "model/tables/TotemRows.h"

namespace pomble {

struct Data_TotemInven : TableFront<Data_TotemInven, TotemInvenRow> {};

}  // namespace pomble
