#pragma once

#include "game/data/TableFront.h"
#include "model/tables/QuestRows.h"

namespace pomble {

struct Data_Quest : TableFront<Data_Quest, QuestRow> {
  /// Reward 1 to 3. The amount includes the player's faith bonus.
  RewardType GetRewardType(int rewardIndex) const;
  int GetRewardAmount(int rewardIndex) const;
};

}  // namespace pomble
