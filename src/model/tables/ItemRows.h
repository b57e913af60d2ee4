#pragma once

#include <string>

#include "model/Enums.h"
#include "model/Fields.h"

namespace pomble {

/// A miracle item: a weapon, food or spell.
struct ItemRow {
  int ItemID = 0;
  int Name = 0;  ///< 0 for a weapon that goes by the name of its first EquipRow.
  int Desc = 0, Order = 0, IconIndex = 0, ItemImage = 0;
  int Category = 0;  ///< An ItemType.
  int BuffID1 = 0, BuffID2 = 0;
  int ShopHide = 0;  ///< Above 0 when item lists leave it out.
  int SetType = 0;   ///< An ItemCategory.
  std::string PatternID;

  POMBLE_FIELDS(ItemID, Name, Desc, Order, IconIndex, ItemImage, Category, BuffID1, BuffID2, ShopHide, SetType,
                PatternID)
  int key() const { return ItemID; }
  ItemType itemType() const { return static_cast<ItemType>(Category); }
  ItemCategory itemCategory() const { return static_cast<ItemCategory>(SetType); }
  /// Whether a tribe's liking or dislike of `type` covers this item.
  bool GetPreference(ItemType type) const;
};

struct ItemLevelRow {
  int ItemID = 0, Level = 0;
  int OpenLevel = 0;  ///< The player level that it takes.
  int PriceType = 0, Price = 0;
  float CoolTime = 0, Value1 = 0, Duration1 = 0, Value2 = 0, Duration2 = 0;

  POMBLE_FIELDS(ItemID, Level, OpenLevel, PriceType, Price, CoolTime, Value1, Duration1, Value2, Duration2)
  static constexpr bool kGrouped = true;
  int key() const { return ItemID; }
};

/// A weapon's stats, from item level `Level` on.
struct EquipRow {
  int ItemID = 0, Level = 0, Name = 0, ItemImage = 0, EquipType = 0;
  float AtkPower = 0, Speed = 0, AtkRange = 0, AtkRate = 0, KnockPower = 0, StiffDelay = 0;
  int Count = 0;  ///< Uses before it breaks.

  POMBLE_FIELDS(ItemID, Level, Name, ItemImage, EquipType, AtkPower, Speed, AtkRange, AtkRate, KnockPower, StiffDelay,
                Count)
  static constexpr bool kGrouped = true;
  int key() const { return ItemID; }
  WeaponType equipType() const { return static_cast<WeaponType>(EquipType); }
};

struct GachaRow {
  int GachaID = 0, RewardType = 0, RewardID = 0;
  float Prob = 0;

  POMBLE_FIELDS(GachaID, RewardType, RewardID, Prob)
  static constexpr bool kGrouped = true;
  int key() const { return GachaID; }
};

}  // namespace pomble
