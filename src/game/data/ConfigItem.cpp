/*
 * Fixed lookup data, defined once here and shared by users of the class. The sets answer
 * membership questions about item types and item ids, and the maps give floats by weapon type.
 */
#include "game/data/ConfigItem.h"

namespace pomble {

const std::set<ItemType> ConfigItem::itemWeaponSet = {
    ItemType::WeaponBow,    ItemType::WeaponAx, ItemType::WeaponSword, ItemType::WeaponSpear,
    ItemType::WeaponHammer, ItemType::Weapon,   ItemType::WeaponThrow};

const std::set<ItemType> ConfigItem::itemFoodSet = {ItemType::FoodVegetable, ItemType::FoodMeat, ItemType::FoodDrug,
                                                    ItemType::Food};

// Only Swing and Spear are shifted, both to the negative side; the other listed types keep their
// pivot at 0.
const std::map<WeaponType, float> ConfigItem::weaponCenterPivotDic = {
    {WeaponType::DefaultWeapon, 0}, {WeaponType::Swing, -0.591f}, {WeaponType::Spear, -0.47f}, {WeaponType::Bow, 0},
    {WeaponType::Shield, 0},        {WeaponType::Throw, 0},       {WeaponType::Blow, 0}};

const std::map<WeaponType, float> ConfigItem::weaponRadiusDic = {
    {WeaponType::DefaultWeapon, 0.4f}, {WeaponType::Swing, 0.4f}, {WeaponType::Spear, 0.4f}, {WeaponType::Bow, 0.4f},
    {WeaponType::Shield, 0.4f},        {WeaponType::Throw, 0.1f}, {WeaponType::Blow, 0.1f}};

// Membership is by exact id and the ranges have gaps: 12 is in, 13 and 14 are not. Id 10 is also
// in platItemSet, so the two sets overlap.
const std::set<int> ConfigItem::goodItemSet = {1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,
                                               12,   15,   16,   18,   2001, 3001, 3002, 3003, 3004, 3005, 3006,
                                               3007, 3010, 3011, 3012, 3013, 3014, 3015, 3016, 3017, 3018, 3019};

const std::set<int> ConfigItem::platItemSet = {10, 14, 2002, 2003};

}  // namespace pomble
