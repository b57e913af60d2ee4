#pragma once

#include "game/state/CachedRecord.h"
#include "model/records/ProgressRecords.h"

namespace pomble {

/// The player's progress in a quest.
struct UserQuestData : CachedRecord<UserQuestData, UserQuestRecord, &UserQuestRecord::QuestID> {
  using CachedRecord::CachedRecord;

  /// A quest that is already stored keeps its `New` mark.
  static void SetData(std::optional<UserQuestRecord> record);
  static void SetAllOld();
};

}  // namespace pomble
