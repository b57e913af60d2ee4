/*
 * Combines a statue's table rows with the parts the player owned at construction. The owned flags
 * are a snapshot, so a new view is needed after a purchase. Progress and Amount both walk the rows
 * and test those flags.
 */
#include "game/quest/FaithViewData.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "game/state/UserFaithData.h"

namespace pomble {

FaithViewData::FaithViewData(int groupID) : mGroupID(groupID) {
  // Without a record the flags stay empty, and no part counts as owned.
  if (const auto record = UserFaithData::GetData(groupID)) mOwned = record->FaithPart;
  for (const auto& row : Data_Faith::GetGroup(groupID)) mRows[row->Parts] = row;
}

std::vector<FaithViewData> FaithViewData::GetAll() {
  std::vector<FaithViewData> views;
  std::set<int> seen;
  for (const auto& row : Data_Faith::list()) {
    // The table has a row for each part, so only a group's first row adds a view.
    if (seen.insert(row->GroupID).second) views.emplace_back(row->GroupID);
  }
  return views;
}

bool FaithViewData::Contains(FaithPartFlag flags, FaithPart part) {
  return UserFaithRecord{.FaithPart = flags}.HasPart(part);
}

std::optional<FaithPart> FaithViewData::FirstMissingPart() const {
  // The map is ordered, so the lowest enum value comes first.
  for (const FaithPart part : std::views::keys(mRows)) {
    if (!HasPart(part)) return part;
  }
  return std::nullopt;
}

int FaithViewData::Progress() const {
  return static_cast<int>(std::ranges::count_if(mRows, [this](const auto& entry) { return HasPart(entry.first); }));
}

int FaithViewData::Amount() const {
  int sum = 0;
  for (const auto& [part, row] : mRows) {
    if (HasPart(part)) sum += row->EffectAmount;
  }
  return sum;
}

}  // namespace pomble
