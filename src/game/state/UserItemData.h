#pragma once

#include "game/data/Data_Item.h"
#include "game/state/CachedRecord.h"
#include "model/records/InventoryRecords.h"

namespace pomble {

/// A miracle item at a level: one that the player owns, one in a deck slot or one in a battle.
struct UserItemData : CachedRecord<UserItemData, UserItemRecord, &UserItemRecord::ItemID> {
  using CachedRecord::CachedRecord;
  UserItemData(int itemID, int level) : CachedRecord({itemID, level}) {}

  /// A known item only takes the new level, and keeps its place.
  static void SetData(const std::optional<UserItemRecord>& record);
  /// Nothing for id 0 or an item that the player does not own.
  static Shared<UserItemData> GetData(int itemID);
  /// The blank record that stands for an empty slot.
  static const Shared<UserItemData>& Empty();

  Shared<Data_Item> data() const;
  Shared<Data_ItemLevel> levelData() const;
  int ItemImageIndex() const;
  /// Copies id and level.
  void CopyData(const Shared<UserItemData>& other);

  // Set only on the items that a battle uses.
  float cooltime = 0;
  float bonusValue1 = 0;
  float bonusValue2 = 0;
  bool isPlayer = false;
};

}  // namespace pomble
