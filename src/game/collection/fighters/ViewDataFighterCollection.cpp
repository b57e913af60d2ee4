/*
 * Builds the album by joining the table of tribes with the user's records, and answers questions
 * about it. The rest works on the copy made by UpdateData, so a change in the user's data shows
 * only after the next call.
 */
#include "game/collection/fighters/ViewDataFighterCollection.h"

#include <algorithm>

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Config.h"
#include "game/data/Data_Tribe.h"
#include "game/state/UserFighterCollectionData.h"

namespace pomble {

Sprite ViewDataCollectionIndividualFighter::GetMaskSprite() const { return ResourceCommon::GetMask(TribeId, Grade); }

Shared<ViewDataFighterCollectionInfo> ViewDataCollectionIndividualFighter::GetInfo() const {
  return ViewDataFighterCollectionInfo::GetData(TribeId, Grade, Collected);
}

bool ViewDataCollectionGroupFighter::Rewarded() const {
  // One rewarded fighter is enough to count the whole tribe as paid.
  return std::ranges::any_of(fighters, &ViewDataCollectionIndividualFighter::Rewarded);
}

void ViewDataFighterCollection::UpdateData() {
  RewardAmount = Data_Config::GetInt(ConfigType::FIGHTER_COLLECTION_COMPLETE_REWARD);
  // Rebuilt from nothing, so references into the old groups are no longer valid after this.
  mGroups.clear();
  const auto& totals = UserFighterCollectionData::GetTribeDataList();
  for (const auto& tribe : Data_Tribe::list()) {
    const int id = tribe->TribeID;
    // The user's data needs an entry for each tribe in the table, or at() fails.
    ViewDataCollectionGroupFighter group{id, tribe->Name, totals.at(id)->FavorabilityExp, {}};
    // Going up from grade 1 to 4 puts grade 1 at index 0, the order the row's cells rely on.
    for (int grade = MIN_GRADE; grade <= MAX_GRADE; ++grade) {
      const auto record = UserFighterCollectionData::GetData(id, grade);
      group.fighters.push_back({id, grade, record->Collected, record->WinCount, record->PlayCount, record->Rewarded});
    }
    mGroups.push_back(std::move(group));
  }
}

// Returns copies in one flat list, by tribe and then by grade, which a later UpdateData does not
// touch.
std::vector<ViewDataCollectionIndividualFighter> ViewDataFighterCollection::GetFilteredData(
    const CollectionFilter& filter) {
  std::vector<ViewDataCollectionIndividualFighter> kept;
  for (const auto& group : mGroups) {
    for (const auto& fighter : group.fighters) {
      if (filter.Keeps(fighter.Collected, fighter.Grade)) kept.push_back(fighter);
    }
  }
  return kept;
}

bool ViewDataFighterCollection::ExistsReward() {
  // A tribe with 4 of 4 collected and none marked as rewarded counts; one with 3 of 4 does not.
  return std::ranges::any_of(mGroups, [](const auto& group) { return group.Cleared() && !group.Rewarded(); });
}

}  // namespace pomble
