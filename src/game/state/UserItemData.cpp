/*
 * Caches the player's items by id and links each to its table rows. An update to a known item
 * changes its level alone, so pointers to it stay valid and its battle fields are kept.
 */
#include "game/state/UserItemData.h"

namespace pomble {

void UserItemData::SetData(const std::optional<UserItemRecord>& record) {
  if (!record) return;
  if (const auto stored = GetData(record->ItemID)) {
    stored->Level = record->Level;
  } else {
    CachedRecord::SetData(record);
  }
}

Shared<UserItemData> UserItemData::GetData(int itemID) { return itemID == 0 ? nullptr : CachedRecord::GetData(itemID); }

// One object is shared by all callers, so a write to it would show in every empty slot that uses
// it.
const Shared<UserItemData>& UserItemData::Empty() {
  static const auto blank = MakeShared<UserItemData>();
  return blank;
}

Shared<Data_Item> UserItemData::data() const { return Data_Item::GetData(ItemID); }

Shared<Data_ItemLevel> UserItemData::levelData() const { return Data_ItemLevel::GetData(ItemID, Level); }

int UserItemData::ItemImageIndex() const { return data()->GetImageIndex(Level); }

// The battle fields of this object stay as they are.
void UserItemData::CopyData(const Shared<UserItemData>& other) {
  ItemID = other->ItemID;
  Level = other->Level;
}

}  // namespace pomble
