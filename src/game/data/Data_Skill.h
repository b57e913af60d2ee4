/*
 * Fronts the skill rows with just what TableFront supplies.
 */
#pragma once

#include "game/data/TableFront.h"
#include "model/tables/FighterRows.h"

namespace pomble {

struct Data_Skill : TableFront<Data_Skill, SkillRow> {};

}  // namespace pomble
