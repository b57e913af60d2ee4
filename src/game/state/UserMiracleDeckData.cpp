/*
 * Manages the saved, edited and ghost decks, which live as long as the program and are changed by
 * copying slot by slot. SetItemData is the step through which the copies and updates go: it keeps
 * the slot id, the slot's item object and the item-to-slot map in step.
 */
#include "game/state/UserMiracleDeckData.h"

#include "model/Choose.h"

namespace pomble {

UserMiracleDeckData::UserMiracleDeckData(const UserMiracleDeckRecord& record) : UserMiracleDeckRecord(record) {
  // Each slot gets an object of its own, since SetItemData writes into it and a shared one would
  // change several slots at once.
  for (auto& item : itemDataList) item = MakeShared<UserItemData>();
}

Shared<UserMiracleDeckData> UserMiracleDeckData::GetData(DeckType type) {
  static const auto saved = MakeShared<UserMiracleDeckData>();
  static const auto edited = MakeShared<UserMiracleDeckData>();
  static const auto ghost = MakeShared<UserMiracleDeckData>();
  return Choose(static_cast<int>(type), {saved, edited, ghost});
}

void UserMiracleDeckData::SetData(const std::optional<UserMiracleDeckRecord>& deck) {
  if (deck) SetData(MakeShared<UserMiracleDeckData>(*deck));
}

void UserMiracleDeckData::SetData(const Shared<UserMiracleDeckData>& deck) {
  if (!deck) return;
  for (int slot = 0; slot < kSlots; ++slot) {
    // The owned level is written into the given deck itself before the copy. An item that is not
    // owned leaves the slot's object alone; in a deck fresh from a record that object is blank, so
    // the saved slot becomes 0.
    if (const auto owned = UserItemData::GetData((*deck)[slot])) deck->SetItemData(slot, owned);
  }
  GetData(DeckType::Me)->CopyData(deck);
}

std::vector<std::int64_t> UserMiracleDeckData::GetList(const Shared<UserMiracleDeckData>& deck) {
  const auto ids = deck->slots();
  return {ids.begin(), ids.end()};
}

void UserMiracleDeckData::SetItemData(int idx, const Shared<UserItemData>& data) {
  SetItemData(idx, data->ItemID, data->Level);
}

void UserMiracleDeckData::SetItemData(int idx, int itemID, int itemLevel) {
  if (idx < 0 || idx >= kSlots) return;
  // The entry of the item that was here before is left in the map, so a found index alone does not
  // prove that an item is equipped.
  mItemEquipDic[itemID] = idx;
  Set(idx, itemID);
  itemDataList[idx]->ItemID = itemID;
  itemDataList[idx]->Level = itemLevel;
}

void UserMiracleDeckData::UpdateItemData(const Shared<UserItemData>& data) {
  if (IsEquip(data->ItemID)) SetItemData(GetEquipIndex(data->ItemID), data);
}

void UserMiracleDeckData::CopyData(const Shared<UserMiracleDeckData>& other) {
  for (int slot = 0; slot < kSlots; ++slot) SetItemData(slot, other->itemDataList[slot]);
}

bool UserMiracleDeckData::Compare(const Shared<UserMiracleDeckData>& other) const {
  const auto level = [](const Shared<UserItemData>& item) { return item->Level; };
  return slots() == other->slots() && std::ranges::equal(itemDataList, other->itemDataList, {}, level, level);
}

int UserMiracleDeckData::GetEquipIndex(int itemID) const {
  const auto found = mItemEquipDic.find(itemID);
  return found == mItemEquipDic.end() ? -1 : found->second;
}

bool UserMiracleDeckData::IsEquip(int itemID) const {
  const int slot = GetEquipIndex(itemID);
  // If item 7 was in slot 0 and item 9 replaced it, the map still gives 0 for 7, but the slot now
  // holds 9, so the answer is false.
  return slot >= 0 && (*this)[slot] == itemID;
}

}  // namespace pomble
