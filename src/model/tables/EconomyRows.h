#pragma once

#include <string>

#include "model/Enums.h"
#include "model/Fields.h"
#include "model/Shared.h"

namespace pomble {

/// Something that the store sells.
struct GoodsRow {
  int GoodsID = 0, PanelType = 0, AssetID = 0, Category = 0, Name = 0, Desc = 0;
  int Group = 0;  ///< 1 to 3 for a limited offer: each group shows one a day.
  int Priority = 0;
  int ConditionType = 0;  ///< What opens it: 1 the player's level, 2 the smith's, 3 the league reached.
  int OpenValue = 0, CloseValue = 0;
  float LimitedProb = 0;
  int LimitedCoolTime = 0;  ///< In play days.
  int Repeat = 0;
  int BuyType = 0;  ///< A RewardType, or 0 for free after an ad.
  int Price = 0, BuyLimit = 0, TotalCount = 0, BonusCount = 0;
  std::string ProductID;

  POMBLE_FIELDS(GoodsID, PanelType, AssetID, Category, Name, Desc, Group, Priority, ConditionType, OpenValue,
                CloseValue, LimitedProb, LimitedCoolTime, Repeat, BuyType, Price, BuyLimit, TotalCount, BonusCount,
                ProductID)
  int key() const { return GoodsID; }
};

/// One thing that a goods contains.
struct GoodsRewardRow {
  int GoodsID = 0, RewardType = 0, RewardID = 0, MinCount = 0, MaxCount = 0;

  POMBLE_FIELDS(GoodsID, RewardType, RewardID, MinCount, MaxCount)
  static constexpr bool kGrouped = true;
  int key() const { return GoodsID; }
  /// Where a goods holds Mat1, Mat2 and Mat3, folds them into `Materials`, which stands for that much of each.
  static void Prepare(SharedList<GoodsRewardRow>& rows);
  pomble::RewardType rewardType() const { return static_cast<pomble::RewardType>(RewardType); }
};

struct CoinBoxRow {
  int BoxID = 0, MaxCoin = 0;
  int NeedLevel = 0, NeedMat1 = 0, NeedMat2 = 0, NeedMat3 = 0;  ///< What the upgrade from this level takes.
  float BonusCoin = 0;

  POMBLE_FIELDS(BoxID, MaxCoin, NeedLevel, NeedMat1, NeedMat2, NeedMat3, BonusCoin)
  int key() const { return BoxID; }
};

struct UserLevelRow {
  int Level = 0;
  int NeedFollower = 0;   ///< The followers inside this level.
  int TotalFollower = 0;  ///< The total at which this level is complete.
  int SlotCount = 0, TotemStep = 0, RewardType = 0, RewardValue = 0, Title = 0, EffectFlag = 0, FreeMat = 0,
      MaxTotemLevel = 0;

  POMBLE_FIELDS(Level, NeedFollower, TotalFollower, SlotCount, TotemStep, RewardType, RewardValue, Title, EffectFlag,
                FreeMat, MaxTotemLevel)
  int key() const { return Level; }
};

/// A tunable number; `ID` is a ConfigType.
struct ConfigRow {
  int ID = 0;
  float Value = 0;

  POMBLE_FIELDS(ID, Value)
  int key() const { return ID; }
};

}  // namespace pomble
