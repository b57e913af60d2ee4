#pragma once

#include "game/data/TableFront.h"
#include "model/tables/FighterRows.h"

namespace pomble {

struct Data_Fighter : TableFront<Data_Fighter, FighterRow> {
  /// Puts a row in the place of the one with its id, or at the end.
  static void SetData(const Shared<Data_Fighter>& row);
  /// Refills `curList` with the fighters of a league.
  static SharedList<Data_Fighter>& GetStageFighterList(int area, int grade, int level);
  static SharedList<Data_Fighter>& curList();
};

}  // namespace pomble
