#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "model/protocol/ReplyRows.h"

namespace pomble {

struct RankData : RankRecord {
  /// The row's index in its list.
  int cellNum = 0;
};

/// What is kept of a ranking reply.
struct RankList {
  /// For so long a list is served from the cache.
  static constexpr std::chrono::seconds kLifetime{60};

  std::optional<RankData> toprank;
  std::vector<RankData> ranklist;
  int country = 0;
  int currentrank = 0;
};

}  // namespace pomble
