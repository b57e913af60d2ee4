/*
 * Fronts the achievement rows, adding a lookup by group and level and access to a row's rewards by
 * number.
 */
#pragma once

#include "game/data/TableFront.h"
#include "model/tables/QuestRows.h"

namespace pomble {

struct Data_Achievement : TableFront<Data_Achievement, AchievementRow> {
  using TableFront::GetData;
  static Shared<Data_Achievement> GetData(int groupID, int level);

  /// Reward 1 to 3.
  RewardType GetRewardType(int rewardIndex) const;
  int GetRewardAmount(int rewardIndex) const;
};

}  // namespace pomble
