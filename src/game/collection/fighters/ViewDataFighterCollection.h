#pragma once

#include <vector>

#include "game/collection/CollectionFilter.h"
#include "game/collection/Tally.h"
#include "game/collection/ViewDataFighterCollectionInfo.h"

namespace pomble {

/// One tribe in one grade.
struct ViewDataCollectionIndividualFighter {
  Tally tally() const { return {Collected ? 1 : 0, 1}; }
  Sprite GetMaskSprite() const;
  Shared<ViewDataFighterCollectionInfo> GetInfo() const;

  int TribeId = 0, Grade = 0;
  bool Collected = false;
  int WinCount = 0, PlayCount = 0;
  bool Rewarded = false;
};

/// One tribe, with its fighters from the lowest grade up.
struct ViewDataCollectionGroupFighter {
  Tally tally() const { return Tally::Of(fighters); }
  bool Cleared() const { return tally().isComplete(); }
  bool Rewarded() const;

  int TribeId = 0, TitleKey = 0, FavorabilityExp = 0;
  std::vector<ViewDataCollectionIndividualFighter> fighters;
};

/// The album of every tribe in every grade, as it stood at the last UpdateData.
class ViewDataFighterCollection {
 public:
  static constexpr int MIN_GRADE = 1;
  static constexpr int MAX_GRADE = 4;

  static void UpdateData();
  static const std::vector<ViewDataCollectionGroupFighter>& GetAllGroupData() { return mGroups; }
  static std::vector<ViewDataCollectionIndividualFighter> GetFilteredData(const CollectionFilter& filter);
  static Tally tally() { return Tally::Of(mGroups); }
  static float GetProgress() { return tally().progress(); }
  /// Whether a whole tribe's gems wait to be taken.
  static bool ExistsReward();

  /// The gems for a whole tribe.
  static inline int RewardAmount = 0;

 private:
  static inline std::vector<ViewDataCollectionGroupFighter> mGroups;
};

}  // namespace pomble
