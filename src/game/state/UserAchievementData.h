#pragma once

#include "game/state/CachedRecord.h"
#include "model/records/ProgressRecords.h"

namespace pomble {

/// The player's progress along a chain of achievements.
struct UserAchievementData
    : CachedRecord<UserAchievementData, UserAchievementRecord, &UserAchievementRecord::AchievementGroupID> {
  using CachedRecord::CachedRecord;
};

}  // namespace pomble
