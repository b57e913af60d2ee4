/*
 * Keeps use counts by item id and picks the favourite of a category from them.
 */
#include "game/state/UserRecordData.h"

#include <map>

#include "game/data/Data_Item.h"

namespace pomble {

namespace {

std::map<int, Shared<ItemRecordData>> recordsByItem;

}  // namespace

void UserRecordData::ReadData(const OptionalList<ItemRecordTransferData>& records) {
  if (!records) return;
  Clear();
  // With two records for one item, the first is kept.
  for (const auto& record : *records) recordsByItem.try_emplace(record.ItemID, MakeShared<ItemRecordData>(record));
}

Shared<ItemRecordData> UserRecordData::GetFrequentMiracle(ItemCategory category, bool isPvP) {
  if (category == ItemCategory::None) return nullptr;
  const auto uses = [&](const Shared<ItemRecordData>& record) {
    return isPvP ? record->UseCountPvP : record->UseCount;
  };
  Shared<ItemRecordData> best;
  for (const auto& [itemID, record] : recordsByItem) {
    const auto item = Data_Item::GetData(itemID);
    // The map runs by rising id and only a strictly higher count replaces the best, so with items
    // 3 and 8 both at 12 uses, item 3 stays. An item without a table row is skipped.
    if (item && item->itemCategory() == category && (!best || uses(record) > uses(best))) best = record;
  }
  return best;
}

void UserRecordData::Clear() { recordsByItem.clear(); }

}  // namespace pomble
