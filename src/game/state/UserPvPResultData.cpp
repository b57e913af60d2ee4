/*
 * Holds the battle log in the order received and hands out filtered, sorted copies of it, so the
 * log itself is not reordered.
 */
#include "game/state/UserPvPResultData.h"

#include <algorithm>

namespace pomble {

void UserPvPResultData::ReadData(OptionalList<UserPvPResultRecord>& records) {
  if (!records) return;
  Clear();
  for (const UserPvPResultRecord& record : *records) mList.push_back(MakeShared<UserPvPResultData>(record));
  records->clear();
}

SharedList<UserPvPResultData> UserPvPResultData::GetList(pomble::BattleType type) {
  SharedList<UserPvPResultData> battles = mList;
  std::erase_if(battles, [&](const auto& battle) { return battle->BattleType != static_cast<int>(type); });
  // The sort is stable: battles with equal dates stay in log order.
  std::ranges::stable_sort(battles, std::greater{}, [](const auto& battle) { return battle->BattleDate; });
  return battles;
}

}  // namespace pomble
