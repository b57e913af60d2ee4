#pragma once

#include "game/data/Data_Equip.h"
#include "game/data/Data_ItemLevel.h"
#include "game/data/TableFront.h"
#include "model/tables/ItemRows.h"

namespace pomble {

struct Data_Item : TableFront<Data_Item, ItemRow> {
  /// The blank row that lists use as a placeholder.
  static const Shared<Data_Item>& empty();
  /// Refills `curList` with the unhidden items of a category (None for all), by `Order`.
  static SharedList<Data_Item>& GetItemList(ItemCategory category);
  static SharedList<Data_Item>& curList();

  /// The rows of level 1.
  Shared<Data_ItemLevel> levelData() const;
  Shared<Data_Equip> equipData() const;
  /// The text key of the name.
  int name() const;
  /// The image at the level at which the player owns the item.
  int ItemImageIndex() const;
  /// The image at an item level: a weapon changes its look as it rises.
  int GetImageIndex(int level) const;
};

}  // namespace pomble
