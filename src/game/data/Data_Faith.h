#pragma once

#include "game/data/TableFront.h"
#include "model/tables/QuestRows.h"

namespace pomble {

struct Data_Faith : TableFront<Data_Faith, FaithRow> {
  /// The parts of a statue; empty for an unknown one.
  static SharedList<Data_Faith> GetGroup(int groupID);
};

}  // namespace pomble
