/*
 * Caches quest progress by quest id, carrying the stored `New` mark over into each later record of
 * the same quest.
 */
#include "game/state/UserQuestData.h"

namespace pomble {

void UserQuestData::SetData(std::optional<UserQuestRecord> record) {
  if (!record) return;
  if (const auto stored = GetData(record->QuestID)) record->New = stored->New;
  CachedRecord::SetData(record);
}

void UserQuestData::SetAllOld() {
  for (const auto& quest : list()) quest->New = false;
}

}  // namespace pomble
