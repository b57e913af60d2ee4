/*
 * Works out follower progress towards a promotion and picks the icon of a league.
 */
#include "game/collection/selection/Leagues.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_UserLevel.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleText.h"

namespace pomble {

// Counts followers within one level. With a need of 40, a total of 100 and 72 followers, 40 + 72 -
// 100 gives "12 / 40"; the clamp keeps have between 0 and need.
TierUpProgress TierUpProgress::Of(const LeagueRow& league) {
  const auto level = Data_UserLevel::GetData(league.TierUpLevel - 1);
  const int need = level->NeedFollower;
  return {std::clamp(need + UserInfoData::me()->Follower - level->TotalFollower, 0, need), need};
}

std::string TierUpProgress::text() const {
  return isFull() ? ModuleText::Get(kTextTierUpReady) : Format("{0:D} / {1:D}", have, need);
}

// Icons are numbered through the grades, three levels to a grade: grade 2, level 1 gives 3 + 1 =
// 4.
Sprite TierIconOf(const LeagueRow& league) {
  return ResourceCommon::GetTierIconLargeImage((league.Grade - 1) * kLevelsPerGrade + league.Level);
}

}  // namespace pomble
