/*
 * Serves the shop's item list and resolves an item's level, equipment, name, image and attack
 * power. `Data_Item` reaches the other two types by ItemID, and they look up their rows by item
 * and level. Where a row leaves a value at zero or has no levels, a substitute is chosen here.
 */
#include <algorithm>
#include <map>

#include "game/data/Data_Item.h"
#include "game/data/Fronts.h"
#include "game/state/UserItemData.h"
#include "model/rules/Lookups.h"

namespace pomble {

using fronts::As;
using fronts::tables;

const Shared<Data_Item>& Data_Item::empty() {
  // One blank row shared by its callers, so a change made through one would show to the others.
  static const auto row = MakeShared<Data_Item>();
  return row;
}

SharedList<Data_Item>& Data_Item::GetItemList(ItemCategory category) {
  curList() = As<Data_Item>(table().Where([&](const ItemRow& row) {
    // `None` stands for all categories. A ShopHide above zero keeps the item out.
    return row.ShopHide <= 0 && (category == ItemCategory::None || row.itemCategory() == category);
  }));
  // A stable sort leaves items with equal Order in table order.
  std::ranges::stable_sort(curList(), {}, [](const auto& row) { return row->Order; });
  return curList();
}

SharedList<Data_Item>& Data_Item::curList() {
  static SharedList<Data_Item> rows;
  return rows;
}

Shared<Data_ItemLevel> Data_Item::levelData() const { return Data_ItemLevel::GetData(ItemID, 1); }

Shared<Data_Equip> Data_Item::equipData() const { return Data_Equip::GetData(ItemID); }

int Data_Item::name() const {
  const auto weapon = equipData();
  // A Name of 0 borrows the weapon's name, or stays 0 when there is no equipment row.
  return Name == 0 && weapon ? weapon->Name : Name;
}

int Data_Item::ItemImageIndex() const {
  const auto owned = UserItemData::GetData(ItemID);
  return GetImageIndex(owned ? owned->Level : 1);
}

int Data_Item::GetImageIndex(int level) const {
  return itemCategory() == ItemCategory::Weapon ? Data_Equip::GetData(ItemID, std::max(level, 1))->ItemImage
                                                : ItemImage;
}

Shared<Data_ItemLevel> Data_ItemLevel::GetData(int itemID, int level) {
  // An item without level rows gets a blank row of level 1, whatever level was asked. It is kept
  // per ItemID, so repeated calls return the same object.
  if (GetMaxLevel(itemID) > 0) return As<Data_ItemLevel>(FindItemLevel(tables(), itemID, level));

  static std::map<int, Shared<Data_ItemLevel>> blankRows;
  Shared<Data_ItemLevel>& row = blankRows[itemID];
  if (!row) {
    row = MakeShared<Data_ItemLevel>();
    row->ItemID = itemID;
    row->Level = 1;
  }
  return row;
}

int Data_ItemLevel::GetMaxLevel(int itemID) { return static_cast<int>(table().Group(itemID).size()); }

Shared<Data_Equip> Data_Equip::GetData(int itemID, int level) {
  return As<Data_Equip>(FindEquip(tables(), itemID, level));
}

Shared<Data_Equip> Data_Equip::GetSubEquip(WeaponType type) {
  // Only these two types have a stand-alone equipment row. It is new at each call, belongs to no
  // table and has just its type set.
  if (type != WeaponType::Blow && type != WeaponType::Shield) return nullptr;
  auto row = MakeShared<Data_Equip>();
  row->EquipType = static_cast<int>(type);
  return row;
}

Shared<Data_Item> Data_Equip::itemData() const { return Data_Item::GetData(ItemID); }

Shared<Data_ItemLevel> Data_Equip::itemLevelData() const {
  return Data_ItemLevel::GetData(ItemID, userItemData ? userItemData->Level : 1);
}

float Data_Equip::atkPower() const {
  const float atLevel = itemLevelData()->Value1;
  // A level value of 0 means that the equipment row's own AtkPower applies.
  return atLevel != 0 ? atLevel : AtkPower;
}

}  // namespace pomble
