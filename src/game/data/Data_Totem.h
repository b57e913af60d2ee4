/*
 * Fronts the totem rows, adding a lookup by category, grade and type and a list by category and
 * grade.
 */
#pragma once

#include "game/data/TableFront.h"
#include "model/tables/TotemRows.h"

namespace pomble {

struct Data_Totem : TableFront<Data_Totem, TotemRow> {
  using TableFront::GetData;
  static Shared<Data_Totem> GetData(int category, int grade, int totemType);
  static SharedList<Data_Totem> GetSetDatas(int category, int grade);
};

}  // namespace pomble
