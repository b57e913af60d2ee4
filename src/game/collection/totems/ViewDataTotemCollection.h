#pragma once

#include <map>
#include <vector>

#include "game/collection/CollectionFilter.h"
#include "game/collection/Tally.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

struct Data_Totem;

/// One animal in one grade. A part that was sold still counts as owned.
struct ViewDataSetTotemCollection {
  Tally tally() const { return {UserTotemCount, static_cast<int>(parts.size())}; }
  bool ExistsAny() const { return UserTotemCount > 0; }
  Shared<Data_Totem> GetTotemData(TotemType type) const { return parts.at(type); }
  /// The level of the copy that the album shows, as it is now; 0 for a part never owned.
  int GetTotemLevel(TotemType type) const;

  int Category = 0, Grade = 0, UserTotemCount = 0;
  std::map<TotemType, Shared<Data_Totem>> parts;
};

/// One animal, with a set for each grade that it comes in.
struct ViewDataGroupTotemCollection {
  Tally tally() const { return Tally::Of(sets); }
  bool Completed() const { return tally().isComplete(); }
  /// As it is now, so a claim shows without a rebuild.
  bool Rewarded() const;
  /// Null for a grade that the animal lacks.
  const ViewDataSetTotemCollection* FindSet(int grade) const;

  int Category = 0, Priority = 0, TotemGroupNameTextKey = 0;
  std::vector<ViewDataSetTotemCollection> sets;
};

/// The album of every totem set, as it stood at the last UpdateData.
class ViewDataTotemCollection {
 public:
  static void UpdateData();
  /// By rising priority.
  static const std::vector<ViewDataGroupTotemCollection>& GetGroupedList() { return mGroups; }
  /// In table order.
  static std::vector<ViewDataSetTotemCollection> GetFilteredData(const CollectionFilter& filter);
  static Tally tally() { return Tally::Of(mSets); }
  static float GetProgress() { return tally().progress(); }
  /// Whether a whole animal's gems wait to be taken.
  static bool ExistsReward();

  /// The gems for a whole animal.
  static inline int RewardAmount = 0;

 private:
  static inline std::vector<ViewDataSetTotemCollection> mSets;
  static inline std::vector<ViewDataGroupTotemCollection> mGroups;
};

}  // namespace pomble
