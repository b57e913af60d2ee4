#pragma once

#include <set>

#include "model/records/ProgressRecords.h"

namespace pomble {

/// The totem families whose collection reward the player has taken.
class UserTotemCollectionData {
 public:
  /// An absent list changes nothing.
  static void ReadData(const OptionalList<UserTotemCollectionRecord>& records) {
    if (!records) return;
    Clear();
    for (const UserTotemCollectionRecord& record : *records) {
      if (record.Rewarded) AddRewardedData(record.Category);
    }
  }
  static void AddRewardedData(int category) { mRewarded.insert(category); }
  static bool CategoryRewarded(int category) { return mRewarded.contains(category); }
  static void Clear() { mRewarded.clear(); }

 private:
  static inline std::set<int> mRewarded;
};

}  // namespace pomble
