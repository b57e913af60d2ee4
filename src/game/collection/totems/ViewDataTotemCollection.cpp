/*
 * Joins the table of sets with the player's totems, once as a flat list and once grouped by
 * animal. UpdateData builds both anew, and the other static methods only read them, so it has to
 * run first. Owned counts stay as they were at that call, while levels and claimed rewards are
 * looked up each time.
 */
#include "game/collection/totems/ViewDataTotemCollection.h"

#include <algorithm>

#include "game/data/Data_Config.h"
#include "game/data/Data_TotemSet.h"
#include "game/state/UserTotemCollectionData.h"
#include "game/state/UserTotemData.h"

namespace pomble {
namespace {

ViewDataSetTotemCollection ReadSet(const Data_TotemSet& row) {
  ViewDataSetTotemCollection set{row.Category, row.Grade, 0, {}};
  for (const auto& part : Data_Totem::GetSetDatas(row.Category, row.Grade)) set.parts[part->totemType()] = part;
  for (const auto& [type, part] : set.parts) {
    // Copies are not added up: five of the same part count as 1, so the count cannot exceed the
    // number of parts.
    if (!UserTotemData::GetDataByTotemId(part->TotemID).empty()) ++set.UserTotemCount;
  }
  return set;
}

}  // namespace

int ViewDataSetTotemCollection::GetTotemLevel(TotemType type) const {
  const auto copy = UserTotemData::GetCollectionTotem(GetTotemData(type)->TotemID);
  return copy ? copy->Level : 0;
}

bool ViewDataGroupTotemCollection::Rewarded() const { return UserTotemCollectionData::CategoryRewarded(Category); }

const ViewDataSetTotemCollection* ViewDataGroupTotemCollection::FindSet(int grade) const {
  const auto found = std::ranges::find(sets, grade, &ViewDataSetTotemCollection::Grade);
  // Points into sets, so it must not be kept across an UpdateData.
  return found == sets.end() ? nullptr : &*found;
}

void ViewDataTotemCollection::UpdateData() {
  RewardAmount = Data_Config::GetInt(ConfigType::TOTEM_COLLECTION_COMPLETE_REWARD);
  mSets.clear();
  mGroups.clear();
  for (const auto& row : Data_TotemSet::list()) {
    mSets.push_back(ReadSet(*row));
    auto group = std::ranges::find(mGroups, row->Category, &ViewDataGroupTotemCollection::Category);
    // Inserting can move the vector's elements, so the iterator is taken anew from the result.
    if (group == mGroups.end()) group = mGroups.insert(group, {row->Category, row->Priority, 0, {}});
    group->sets.push_back(mSets.back());
    group->TotemGroupNameTextKey = row->CategoryName;
  }
  // Animals of equal priority keep the order of the table.
  std::ranges::stable_sort(mGroups, {}, &ViewDataGroupTotemCollection::Priority);
}

std::vector<ViewDataSetTotemCollection> ViewDataTotemCollection::GetFilteredData(const CollectionFilter& filter) {
  auto kept = mSets;
  std::erase_if(kept, [&filter](const auto& set) { return !filter.Keeps(set.ExistsAny(), set.Grade); });
  return kept;
}

bool ViewDataTotemCollection::ExistsReward() {
  return std::ranges::any_of(mGroups, [](const auto& group) { return group.Completed() && !group.Rewarded(); });
}

}  // namespace pomble
