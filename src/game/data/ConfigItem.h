#pragma once

#include <map>
#include <set>

#include "model/Enums.h"

namespace pomble {

/// Built-in classifications of items, and the geometry of weapons that lie about or fly.
class ConfigItem {
 public:
  static const std::set<ItemType> itemWeaponSet;
  static const std::set<ItemType> itemFoodSet;
  /// The sprite's offset along the item's up axis.
  static const std::map<WeaponType, float> weaponCenterPivotDic;
  static const std::map<WeaponType, float> weaponRadiusDic;
  /// The ids of what a friendly crowd drops.
  static const std::set<int> goodItemSet;
  /// The ids of food that is set upright when it comes to rest.
  static const std::set<int> platItemSet;
};

}  // namespace pomble
