#pragma once

#include "game/data/TableFront.h"
#include "model/tables/TotemRows.h"

namespace pomble {

struct Data_TotemBox : TableFront<Data_TotemBox, TotemBoxRow> {
  static Shared<Data_TotemBox> min();
  static Shared<Data_TotemBox> max();
  static int totemCount();
  /// The tier of a box made from that many materials, or nothing.
  static Shared<Data_TotemBox> GetDataByMat(int matCount);
  /// The smith's level after that many materials in all.
  static Shared<Data_TotemBox> GetDataByTotalMat(int matCount);
};

}  // namespace pomble
