#pragma once

#include "game/state/CachedRecord.h"
#include "model/records/ProgressRecords.h"

namespace pomble {

struct FaithBonuses;

/// The parts of a statue that the player has bought, and the bonuses that all statues add up to.
struct UserFaithData : CachedRecord<UserFaithData, UserFaithRecord, &UserFaithRecord::FaithGroupID> {
  using CachedRecord::CachedRecord;

  /// In percent.
  static int GetEffectAmount(FaithEffect effect);
  static FaithBonuses bonuses();
};

}  // namespace pomble
