#pragma once

#include <span>
#include <string_view>

namespace pomble {

/// The game server's actions. None, GetAchievementreward and LevelUp have no action name and are never sent.
enum class RequestType {
  None = 0,
  Login = 1,
  SyncData = 2,
  GetCoinBox = 3,
  UpdateFighterInfo = 4,
  UpgradeItem = 5,
  StartPlay = 6,
  EndPlay = 7,
  CreateTotemBox = 8,
  GetTotemBox = 9,
  UpgradeCoinBox = 10,
  UpgradeTotem = 11,
  SellTotem = 12,
  EquipTotem = 13,
  ChangeName = 14,
  GetSummary = 15,
  Invoice = 16,
  BuyGoods = 17,
  GetQuestReward = 18,
  GetAchievementReward = 19,
  ResetStageTime = 20,
  FastOpenTotemBox = 21,
  UpgradeInven = 22,
  ViewAds = 23,
  UpdateFighterInfoTuto = 24,
  GetTotemBoxTuto = 25,
  SaveMainScenario = 26,
  LogCallback = 27,
  NoticeList = 28,
  GetRankList = 29,
  ChangeComment = 30,
  RefreshTotemAbility = 31,
  RefreshFighterInfo = 32,
  SaveSubScenario = 33,
  SaveAdsViewCount = 34,
  BuyFaith = 35,
  GetAchievementreward = 36,
  RewardTotemCollection = 37,
  RewardFighterCollection = 38,
  GetAllQuest = 39,
  ReportShare = 40,
  MergeTotem = 41,
  GetUserInfo = 42,
  AccountLink = 43,
  UpdateGoodsInfo = 44,
  EquipMiracle = 45,
  GetUserInfoSetData = 46,
  GetAroundUserList = 47,
  GetMatchUser = 48,
  RefreshMatchUser = 49,
  StartPlayPvP = 50,
  EndPlayPvP = 51,
  CheckPvPTierUpReward = 52,
  CheckPvPSeasonReward = 53,
  BuyPvPToken = 54,
  EquipTribe = 55,
  CheckAbandonPvP = 56,
  UseCoupon = 57,
  LevelUp = 100,
};

struct ActionName {
  RequestType type;
  /// What a request sends under "action". Spelling and letter case are part of the protocol.
  std::string_view name;
};

std::span<const ActionName> AllActions();

/// Empty for a type that has no action.
std::string_view GetActionName(RequestType type);

/// None for a name that is no action.
RequestType FindAction(std::string_view name);

}  // namespace pomble
