#pragma once

// The actions of a signed-in player. Each changes the player and returns what is particular to its reply, or throws
// a Refusal. The dispatcher adds the common members, `userdata` and `userpvpdata`, and saves.

#include "server/Player.h"
#include "server/Request.h"

namespace pomble::server {

/// The free totem that the tutorial has the player fetch from the store.
constexpr int kTutorialGoods = 4;

/// Finds or makes the account behind a token and starts its session.
ResLoginData Login(World& world, const Request& request);

/// What other players see of an account or a bot.
ResUserInfoSetData DescribePlayer(Player& viewer, std::int64_t uid);

/// The global rank, 0 before the first PvP fight.
int CurrentRank(Player& player);

// Accounts.cpp
ResUserInfoData GetUserInfo(Player& player, const Request& request);
ResUserInfoData AccountLink(Player& player, const Request& request);
ResChangeNameData ChangeName(Player& player, const Request& request);
ResChangeNameData ChangeComment(Player& player, const Request& request);
ResUserInfoData SaveMainScenario(Player& player, const Request& request);
ResUserInfoData SaveSubScenario(Player& player, const Request& request);
ResponseData LogCallback(Player& player, const Request& request);

// Stages.cpp
ResUserLeagueData UpdateFighterInfo(Player& player, const Request& request);
ResResetStageTimeData RefreshFighterInfo(Player& player, const Request& request);
ResEndPlayData ResetStageTime(Player& player, const Request& request);
ResStartPlayData StartPlay(Player& player, const Request& request);
ResEndPlayData EndPlay(Player& player, const Request& request);

// Lobby.cpp
ResUserInfoData GetCoinBox(Player& player, const Request& request);
ResUserInfoData UpgradeCoinBox(Player& player, const Request& request);
ResUserInfoData ViewAds(Player& player, const Request& request);
ResUserInfoData SaveAdsViewCount(Player& player, const Request& request);
ResponseData ReportShare(Player& player, const Request& request);

// Miracles.cpp
ResUpgradeItemData UpgradeItem(Player& player, const Request& request);
ResUserInfoData EquipMiracle(Player& player, const Request& request);

// Altar.cpp
ResUserInfoData EquipTotem(Player& player, const Request& request);
ResTotemData UpgradeTotem(Player& player, const Request& request);
ResTotemData RefreshTotemAbility(Player& player, const Request& request);
ResTotemData SellTotem(Player& player, const Request& request);
ResUserInfoData UpgradeInven(Player& player, const Request& request);

// Smith.cpp
ResUserInfoData CreateTotemBox(Player& player, const Request& request);
ResUserInfoData FastOpenTotemBox(Player& player, const Request& request);
ResUserInfoData GetTotemBox(Player& player, const Request& request);
ResUserInfoData GetTotemBoxTuto(Player& player, const Request& request);
ResTotemData MergeTotem(Player& player, const Request& request);

// Store.cpp
ResUserGoodsData UpdateGoodsInfo(Player& player, const Request& request);
ResRewardData BuyGoods(Player& player, const Request& request);
ResRewardData Invoice(Player& player, const Request& request);

// Mail.cpp
ResNoticeData NoticeList(Player& player, const Request& request);
ResSummaryData GetSummary(Player& player, const Request& request);
ResCouponRewardData UseCoupon(Player& player, const Request& request);

// Quests.cpp
ResGetQuestData GetAllQuest(Player& player, const Request& request);
ResRewardQuestData GetQuestReward(Player& player, const Request& request);
ResRewardAchievementData GetAchievementReward(Player& player, const Request& request);
ResBuyFaithPartData BuyFaith(Player& player, const Request& request);

// Collections.cpp
ResRewardTotemCollectionData RewardTotemCollection(Player& player, const Request& request);
ResRewardFighterCollectionData RewardFighterCollection(Player& player, const Request& request);

// PvP.cpp
ResUserInfoSetData GetMatchUser(Player& player, const Request& request);
ResUserInfoSetData RefreshMatchUser(Player& player, const Request& request);
ResUserPvPData StartPlayPvP(Player& player, const Request& request);
ResEndPlayPvP EndPlayPvP(Player& player, const Request& request);
ResEndPlayPvP CheckAbandonPvP(Player& player, const Request& request);
ResPvPRewardData BuyPvPToken(Player& player, const Request& request);
ResPvPRewardData EquipTribe(Player& player, const Request& request);

// Rankings.cpp
ResRankData GetRankList(Player& player, const Request& request);
ResRankData GetAroundUserList(Player& player, const Request& request);
ResUserInfoSetData GetUserInfoSetData(Player& player, const Request& request);
ResPvPRewardData CheckPvPTierUpReward(Player& player, const Request& request);
ResPvPRewardData CheckPvPSeasonReward(Player& player, const Request& request);

}  // namespace pomble::server
