#pragma once

#include <vector>

#include "game/data/Data_Achievement.h"
#include "game/state/UserAchievementData.h"

namespace pomble {

/// A chain of achievements at its next level, or at its last once all are rewarded.
struct AchievementViewData {
  /// One for each chain, the cleared ones first.
  static std::vector<AchievementViewData> GetAllCurrentAchievementDatas();
  /// Only what the server has confirmed counts here.
  static bool IsAnyRewardWaiting();

  int AchievementID() const { return data->AchievementID; }
  int GetUserValue() const;
  bool Cleared() const;
  bool Rewarded() const { return userAchievementData->RewardedLevel >= data->Level; }
  /// Every level that was reached has been paid.
  bool ReachedMax() const { return userAchievementData->RewardedLevel == userAchievementData->ClearedLevel; }

  Shared<Data_Achievement> data;
  Shared<UserAchievementData> userAchievementData;
};

}  // namespace pomble
