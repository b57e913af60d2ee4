#pragma once

#include "game/data/TableFront.h"
#include "model/tables/EconomyRows.h"

namespace pomble {

struct Data_Config : TableFront<Data_Config, ConfigRow> {
  /// 0 when the table has no such row.
  static float GetData(ConfigType type);
  /// The same, cut toward zero.
  static int GetInt(ConfigType type);
};

}  // namespace pomble
