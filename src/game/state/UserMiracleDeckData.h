#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/state/UserItemData.h"
#include "model/records/InventoryRecords.h"

namespace pomble {

/// A miracle deck: five item ids, and for each slot an item object of its own that carries the level.
struct UserMiracleDeckData : UserMiracleDeckRecord {
  /// Takes the ids only; `itemDataList` starts blank.
  explicit UserMiracleDeckData(const UserMiracleDeckRecord& record = {});
  UserMiracleDeckData(const UserMiracleDeckData&) = delete;
  UserMiracleDeckData& operator=(const UserMiracleDeckData&) = delete;

  /// One of the three lasting decks, which are only ever copied into; nothing for None.
  static Shared<UserMiracleDeckData> GetData(DeckType type);
  /// Copies a deck into the saved one at the levels that the player owns; an absent deck is ignored.
  static void SetData(const std::optional<UserMiracleDeckRecord>& deck);
  static void SetData(const Shared<UserMiracleDeckData>& deck);
  /// The five ids in slot order.
  static std::vector<std::int64_t> GetList(const Shared<UserMiracleDeckData>& deck);

  void SetItemData(int idx, const Shared<UserItemData>& data);
  void SetItemData(int idx, int itemID, int itemLevel);
  /// Gives an equipped item its new level.
  void UpdateItemData(const Shared<UserItemData>& data);
  void CopyData(const Shared<UserMiracleDeckData>& other);
  /// Whether ids and levels are all equal.
  bool Compare(const Shared<UserMiracleDeckData>& other) const;
  /// The slot that an item was last put in, even if it has left since; -1 for none.
  int GetEquipIndex(int itemID) const;
  bool IsEquip(int itemID) const;

  std::array<Shared<UserItemData>, kSlots> itemDataList;

 private:
  std::map<int, int> mItemEquipDic;
};

}  // namespace pomble
