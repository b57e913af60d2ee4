#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "model/Enums.h"
#include "model/protocol/ReplyRows.h"

namespace pomble {

/// The winner of a past season.
struct HallOfFameData : HallOfFameRecord {
  /// Replaces the list. An absent one changes nothing.
  static void ReadData(const OptionalList<HallOfFameRecord>& records) {
    if (!records) return;
    mList.clear();
    for (const HallOfFameRecord& record : *records) mList.push_back({record});
  }

  static const std::vector<HallOfFameData>& list() { return mList; }

  /// The winners in a country, or with None those of the whole world; the latest season first.
  static std::vector<HallOfFameData> GetList(Country type) {
    std::vector<HallOfFameData> winners;
    std::ranges::copy_if(mList, std::back_inserter(winners), [type](const HallOfFameData& entry) {
      return type <= Country::None ? entry.globalwinner > 0 : entry.country == static_cast<int>(type);
    });
    std::ranges::stable_sort(winners, std::greater{}, &HallOfFameData::season);
    return winners;
  }

 private:
  static std::vector<HallOfFameData> mList;
};

inline std::vector<HallOfFameData> HallOfFameData::mList;

}  // namespace pomble
