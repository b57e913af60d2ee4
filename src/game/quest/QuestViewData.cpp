/*
 * Joins the player's quest records with their table rows into the sorted list that the quest page
 * draws.
 */
#include "game/quest/QuestViewData.h"

#include <algorithm>
#include <tuple>

namespace pomble {

std::vector<QuestViewData> QuestViewData::GetAllProgressOrClearList() {
  std::vector<QuestViewData> rows;
  for (const auto& record : UserQuestData::GetAll()) {
    if (record->QuestStatus != UserQuestStatus::Progress && record->QuestStatus != UserQuestStatus::Clear) continue;
    // A record whose quest has no table row is left out, so data is set in each row returned.
    if (const auto data = Data_Quest::GetData(record->QuestID)) rows.push_back({data, record});
  }
  std::ranges::stable_sort(rows, {}, [](const QuestViewData& row) {
    // False sorts before true, hence the negated isCleared to put cleared quests first. Lower
    // Priority values lead, and equal ones keep the order of the records.
    return std::tuple(row.isRepeating(), !row.isCleared(), row.data->Priority);
  });
  return rows;
}

bool QuestViewData::IsAnyRewardWaiting() {
  return std::ranges::any_of(GetAllProgressOrClearList(), &QuestViewData::isCleared);
}

}  // namespace pomble
