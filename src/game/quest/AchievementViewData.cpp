/*
 * Joins the achievement table with the player's records into one row for each group, and derives
 * from each row whether it is cleared, rewarded or waiting. The rows share the table step and the
 * record rather than copying them.
 */
#include "game/quest/AchievementViewData.h"

#include <algorithm>
#include <set>

#include "engine/io/Log.h"
#include "game/state/UserInfoData.h"

namespace pomble {

std::vector<AchievementViewData> AchievementViewData::GetAllCurrentAchievementDatas() {
  std::vector<AchievementViewData> rows;
  std::set<int> seen;
  for (const auto& step : Data_Achievement::list()) {
    const int group = step->GroupID;
    if (!seen.insert(group).second) continue;
    auto record = UserAchievementData::GetData(group);
    // A group without a record gets a blank one, so that the rows below can read its levels.
    if (!record) record = MakeShared<UserAchievementData>(UserAchievementRecord{.AchievementGroupID = group});

    auto data = Data_Achievement::GetData(group, record->RewardedLevel + 1);
    if (!data) data = Data_Achievement::GetData(group, record->RewardedLevel);
    if (data) {
      rows.push_back({data, record});
    } else {
      Log::Error("Group ID: {0}, Level: {1} 에 맞는 Data_Achievement를 찾을 수 없어요ㅠㅠ", group,
                 record->RewardedLevel);
    }
  }
  // False sorts before true, hence the negation; equal rows keep their table order.
  std::ranges::stable_sort(
      rows, {}, [](const AchievementViewData& row) { return std::pair(!row.Cleared(), row.data->GroupPriority); });
  return rows;
}

bool AchievementViewData::IsAnyRewardWaiting() {
  return std::ranges::any_of(GetAllCurrentAchievementDatas(), [](const AchievementViewData& row) {
    // With levels 2 cleared and 2 rewarded, a local value that already meets level 3 makes the row
    // Cleared, but ReachedMax still keeps it out.
    return row.Cleared() && !row.Rewarded() && !row.ReachedMax();
  });
}

int AchievementViewData::GetUserValue() const {
  return UserInfoData::me()->GetUserAchievementValue(data->CompleteType);
}

bool AchievementViewData::Cleared() const {
  return userAchievementData->ClearedLevel >= data->Level || GetUserValue() >= data->CompleteCount;
}

}  // namespace pomble
