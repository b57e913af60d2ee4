#pragma once

#include <map>

#include "model/Fields.h"

namespace pomble {

/// What the server is told about a battle besides its outcome.
struct IngameStatistics {
  /// The uses of each miracle, by item id.
  std::map<int, int> itemUseCounts;
  float playTimeSeconds = 0;
  POMBLE_FIELDS(itemUseCounts, playTimeSeconds)

  void AddItemUse(int itemID) { ++itemUseCounts[itemID]; }
};

}  // namespace pomble
