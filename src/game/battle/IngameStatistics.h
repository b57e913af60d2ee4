#pragma once

#include <map>
#include <string>

#include "model/Fields.h"

namespace pomble {

/// What the server is told about a battle besides its outcome.
struct IngameStatistics {
  /// The uses of each miracle, by item id.
  std::map<std::string, int> itemUseCounts;
  float playTimeSeconds = 0;
  POMBLE_FIELDS(itemUseCounts, playTimeSeconds)

  void AddItemUse(int itemID) { ++itemUseCounts[std::to_string(itemID)]; }
};

}  // namespace pomble
