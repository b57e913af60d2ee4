#pragma once

#include "model/Enums.h"
#include "model/Fields.h"

namespace pomble {

/// A kind of totem.
struct TotemRow {
  int TotemID = 0, Grade = 0, Category = 0, Name = 0, AssetID = 0, TotemType = 0;
  int AtkPower = 0, Hp = 0;  ///< At level 1.
  int LevelID = 0;           ///< Its group of TotemLevelRow.
  int SpecialType = 0;       ///< 1 when only the store sells it.

  POMBLE_FIELDS(TotemID, Grade, Category, Name, AssetID, TotemType, AtkPower, Hp, LevelID, SpecialType)
  int key() const { return TotemID; }
  pomble::TotemType totemType() const { return static_cast<pomble::TotemType>(TotemType); }
};

/// The range of a random ability at each grade.
struct TotemAbilityRow {
  int AbilityType = 0;  ///< The UnitStatus that it raises.
  int TotemType = 0;
  float CommonMinValue = 0, CommonMaxValue = 0, RareMinValue = 0, RareMaxValue = 0;
  float UniqueMinValue = 0, UniqueMaxValue = 0, LegendMinValue = 0, LegendMaxValue = 0;

  POMBLE_FIELDS(AbilityType, TotemType, CommonMinValue, CommonMaxValue, RareMinValue, RareMaxValue, UniqueMinValue,
                UniqueMaxValue, LegendMinValue, LegendMaxValue)
  int key() const { return AbilityType; }
};

/// A tier of the smith's boxes, which is also a level of the smith.
struct TotemBoxRow {
  int BoxLevel = 0, NeedMat = 0;
  int TotalMat = 0;  ///< The smith's lifetime materials at which this tier is passed.
  int CoolTime = 0;
  int MinMat = 0, MaxMat = 0;  ///< The materials that make a box of this tier.
  int MatCoin = 0, TotemCount = 0, MinLevel = 0, MaxLevel = 0;
  float CommonValue = 0, RareValue = 0, UniqueValue = 0, LegendValue = 0;  ///< Chances, 0 to 1.

  POMBLE_FIELDS(BoxLevel, NeedMat, TotalMat, CoolTime, MinMat, MaxMat, MatCoin, TotemCount, MinLevel, MaxLevel,
                CommonValue, RareValue, UniqueValue, LegendValue)
  int key() const { return BoxLevel; }
  /// The chance of grade 1 to 4, else 0.
  float operator[](int grade) const;
};

/// One expansion of the totem inventory.
struct TotemInvenRow {
  int BeforeInven = 0, AfterInven = 0, NeedGem = 0;

  POMBLE_FIELDS(BeforeInven, AfterInven, NeedGem)
  int key() const { return BeforeInven; }
};

/// What a totem gains with each level inside a bracket of levels.
struct TotemLevelRow {
  int LevelID = 0, MinLevel = 0, MaxLevel = 0, AtkPower = 0, Hp = 0;

  POMBLE_FIELDS(LevelID, MinLevel, MaxLevel, AtkPower, Hp)
  static constexpr bool kGrouped = true;
  int key() const { return LevelID; }
};

/// The prices of upgrading and of selling a totem that stands at `Level`.
struct TotemPriceRow {
  int Level = 0;
  int CommonItemType = 0, CommonItemPrice = 0, CommonPrice = 0;
  int RareItemType = 0, RareItemPrice = 0, RarePrice = 0;
  int UniqueItemType = 0, UniqueItemPrice = 0, UniquePrice = 0;
  int LegendItemType = 0, LegendItemPrice = 0, LegendPrice = 0;
  int CommonSell = 0, RareSell = 0, UniqueSell = 0, LegendSell = 0;

  POMBLE_FIELDS(Level, CommonItemType, CommonItemPrice, CommonPrice, RareItemType, RareItemPrice, RarePrice,
                UniqueItemType, UniqueItemPrice, UniquePrice, LegendItemType, LegendItemPrice, LegendPrice, CommonSell,
                RareSell, UniqueSell, LegendSell)
  int key() const { return Level; }
  int GetSellPrice(int grade) const;
};

/// The effect of a floor whose three totems share family and grade.
struct TotemSetRow {
  int Category = 0, Priority = 0, Grade = 0, Name = 0, CategoryName = 0, Desc = 0, SetEffect = 0;
  float SetEffectValue = 0;
  int BuffID1 = 0;
  float BuffValue1 = 0;
  int BuffID2 = 0;
  float BuffValue2 = 0;

  POMBLE_FIELDS(Category, Priority, Grade, Name, CategoryName, Desc, SetEffect, SetEffectValue, BuffID1, BuffValue1,
                BuffID2, BuffValue2)
  static constexpr bool kGrouped = true;
  int key() const { return Category; }
  TotemSetEffect setEffect() const { return static_cast<TotemSetEffect>(SetEffect); }
};

}  // namespace pomble
