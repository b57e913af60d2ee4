#pragma once

#include "game/data/TableFront.h"
#include "model/tables/FighterRows.h"

namespace pomble {

struct Data_TribeFavorability : TableFront<Data_TribeFavorability, TribeFavorabilityRow> {
  static Shared<Data_TribeFavorability> min();
  static Shared<Data_TribeFavorability> max();
  static Shared<Data_TribeFavorability> GetDataByExp(int exp);
  /// The progress inside the current level; 0 in the first and the top one.
  static float GetFavorabilityAmount(int exp);
};

}  // namespace pomble
