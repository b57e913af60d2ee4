#pragma once

#include "game/data/Data_ItemLevel.h"
#include "game/data/TableFront.h"
#include "model/tables/ItemRows.h"

namespace pomble {

struct Data_Item;
struct UserItemData;

struct Data_Equip : TableFront<Data_Equip, EquipRow> {
  /// The weapon row that applies at an item level.
  static Shared<Data_Equip> GetData(int itemID, int level = 1);
  /// A new blank row for fists (Blow) or a shield, else nothing.
  static Shared<Data_Equip> GetSubEquip(WeaponType type);

  Shared<Data_Item> itemData() const;
  /// At the level of `userItemData`, or at level 1.
  Shared<Data_ItemLevel> itemLevelData() const;
  float atkPower() const;

  /// The item record of whoever holds the weapon now.
  Shared<UserItemData> userItemData;
};

}  // namespace pomble
