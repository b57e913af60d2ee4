#pragma once

#include <array>

#include "model/tables/QuestRows.h"

namespace pomble {

using QuestRewards = std::array<RewardSlot, 3>;

/// What a Data_Quest or a Data_Achievement pays this player, with any faith bonus.
template <class Row>
QuestRewards RewardsOf(const Row& row) {
  QuestRewards rewards;
  for (int i = 0; i < std::ssize(rewards); ++i) rewards[i] = {row.GetRewardType(i + 1), row.GetRewardAmount(i + 1)};
  return rewards;
}

}  // namespace pomble
