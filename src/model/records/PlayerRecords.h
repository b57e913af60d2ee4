#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Enums.h"
#include "model/Fields.h"

namespace pomble {

/// A player's profile, purse and counters.
struct UserInfoRecord {
  std::int64_t UserID = 0;
  int SessionID = 0;
  std::string Name, Comment;
  int Follower = 0, Coin = 0, Gem = 0, CoinBoxLevel = 0;
  DateTime LastGetCoinDate;
  int Level = 0;
  int Inven = 0;  ///< The totem inventory, in pairs of slots.
  int Country = 0, MainScenario = 0, SubScenario = 0;
  int Mat1 = 0, Mat2 = 0, Mat3 = 0, Mat4 = 0;
  int TotemBoxID = 0, TotemBoxMat1 = 0, TotemBoxMat2 = 0, TotemBoxMat3 = 0, TotemBoxCount = 0;
  DateTime TotemBoxCreateDate;
  int WinCombo = 0, LoseCombo = 0, TopWinCombo = 0, TopLoseCombo = 0, WinCount = 0, LoseCount = 0;
  int TotemCreateCount = 0;
  int TotemTotalMat = 0;  ///< All materials ever put into boxes, which gives the smith's level.
  DateTime LastViewAdsDate;
  int AdsViewCount = 0;
  DateTime DailyTicketDate, CreateDate;
  int TotalTotemUpgradeCount = 0, TotalMiracleLevelCount = 0, TotalOptionChangeCount = 0;
  int TotalMat1Use = 0, TotalMat2Use = 0, TotalMat3Use = 0, TotalCoinUse = 0, TotalGemUse = 0, TotalMiracleUse = 0;
  int FaithToken = 0;

  POMBLE_FIELDS(UserID, SessionID, Name, Comment, Follower, Coin, Gem, CoinBoxLevel, LastGetCoinDate, Level, Inven,
                Country, MainScenario, SubScenario, Mat1, Mat2, Mat3, Mat4, TotemBoxID, TotemBoxMat1, TotemBoxMat2,
                TotemBoxMat3, TotemBoxCount, TotemBoxCreateDate, WinCombo, LoseCombo, TopWinCombo, TopLoseCombo,
                WinCount, LoseCount, TotemCreateCount, TotemTotalMat, LastViewAdsDate, AdsViewCount, DailyTicketDate,
                CreateDate, TotalTotemUpgradeCount, TotalMiracleLevelCount, TotalOptionChangeCount, TotalMat1Use,
                TotalMat2Use, TotalMat3Use, TotalCoinUse, TotalGemUse, TotalMiracleUse, FaithToken)

  int InvenCount() const { return Inven * 2; }
  /// The materials in the box that the smith is making.
  int totalMat() const { return TotemBoxMat1 + TotemBoxMat2 + TotemBoxMat3; }
  /// The field that holds a currency, or null for a kind that is none.
  static int UserInfoRecord::* BalanceOf(RewardType type);
  /// The amount held of a currency, 0 for a kind that is none.
  int GetUserDataByRewardType(RewardType type) const;
};

/// How often a goods was bought, and the play day on which it was last offered.
struct UserGoodsRecord {
  int GoodsID = 0, BuyCount = 0, AppearDay = 0;

  POMBLE_FIELDS(GoodsID, BuyCount, AppearDay)
};

struct UserAreaRecord {
  int AreaID = 0, Grade = 0, LeagueID = 0;
  DateTime LastPlayDate1, LastPlayDate2, LastPlayDate3, LastPlayDate4;

  POMBLE_FIELDS(AreaID, Grade, LeagueID, LastPlayDate1, LastPlayDate2, LastPlayDate3, LastPlayDate4)

  /// The field that holds the last play of stage 1 to 4, else null.
  static DateTime UserAreaRecord::* LastPlayDateOf(int stageID);
};

struct UserAreaStageRecord {
  int AreaID = 0, StageID = 0;
  int LeagueID = 0;  ///< The tier, for a PvP stage.
  int Status = 0;
  int Fighter1 = 0, Fighter2 = 0, Fighter3 = 0, Fighter4 = 0;
  int MatType1 = 0, MatType2 = 0, MatType3 = 0, MatType4 = 0;  ///< What backing the fighter in that place pays.
  int SelectFighter = 0, EnermyFighter = 0;  ///< The places of the player's fighter and of the rival's.
  int Penalty = 0;

  POMBLE_FIELDS(AreaID, StageID, LeagueID, Status, Fighter1, Fighter2, Fighter3, Fighter4, MatType1, MatType2, MatType3,
                MatType4, SelectFighter, EnermyFighter, Penalty)

  LeagueStatus leagueStatus() const { return static_cast<LeagueStatus>(Status); }
  int fighterCount() const { return (Fighter1 != 0) + (Fighter2 != 0) + (Fighter3 != 0) + (Fighter4 != 0); }
  std::array<int, 4> fighterList() const { return {Fighter1, Fighter2, Fighter3, Fighter4}; }
  std::array<int, 4> matTypeList() const { return {MatType1, MatType2, MatType3, MatType4}; }
};

}  // namespace pomble
