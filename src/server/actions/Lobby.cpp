// The coin box, rewarded ads and sharing.

#include "model/Numbers.h"
#include "server/actions/Actions.h"

namespace pomble::server {
namespace {

using enum ConfigType;

Shared<CoinBoxRow> CoinBox(Player& player) { return player.tables.coinbox.Find(player.user().CoinBoxLevel); }

double SecondsSinceEmptied(Player& player) { return SecondsBetween(player.user().LastGetCoinDate, player.world.now); }

int CoinsInBox(Player& player) {
  return std::min(CoinIncome(player.tables, player.user(), SecondsSinceEmptied(player)), CoinBox(player)->MaxCoin);
}

void EmptyCoinBox(Player& player, int coins) {
  player.Give(RewardType::Coin, coins);
  player.user().LastGetCoinDate = player.world.now;
  player.CountForQuests(QuestCompleteType::GetCoin, coins);
}

int DrawAdGems(Player& player) {
  const bool isLucky = player.world.dice.Chance(ConfigValue(player.tables, ADS_SUCCESS_PROB));
  const float factor = isLucky ? std::max(1.0f, ConfigValue(player.tables, ADS_SUCCESS_WEIGHT)) : 1;
  return RoundHalfEven(factor * static_cast<float>(player.Config(ADS_REWARD)));
}

}  // namespace

// Too early is no fault, since it may be a repeat. The comparison allows for a client that counts fractions.
ResUserInfoData GetCoinBox(Player& player, const Request&) {
  const int coins = CoinsInBox(player);
  if (coins > 0 && SecondsSinceEmptied(player) >= ConfigValue(player.tables, COIN_DURATION))
    EmptyCoinBox(player, coins);
  return {};
}

ResUserInfoData UpgradeCoinBox(Player& player, const Request&) {
  const auto box = CoinBox(player);
  Require(player.tables.coinbox.Find(box->BoxID + 1) && player.user().Level >= box->NeedLevel);
  player.Pay(RewardType::Mat1, box->NeedMat1);
  player.Pay(RewardType::Mat2, box->NeedMat2);
  player.Pay(RewardType::Mat3, box->NeedMat3);
  ++player.user().CoinBoxLevel;
  return {};
}

// The client offers the coin box's ad whatever the day's count, so the limit holds for gems only.
ResUserInfoData ViewAds(Player& player, const Request& request) {
  UserInfoRecord& user = player.user();
  const auto type = static_cast<AdsType>(request.Int("itemid", 0, static_cast<int>(AdsType::Gem)));
  Require(player.world.bulletin.toggles.Ads, ServerState::InfraFail);
  if (type == AdsType::Gem) {
    Require(user.AdsViewCount < player.Config(ADS_DAY_LIMIT), ServerState::InfraFail);
    player.Give(RewardType::Gem, DrawAdGems(player));
  } else {
    Require(CoinsInBox(player) >= CoinBox(player)->MaxCoin, ServerState::InfraFail);
    EmptyCoinBox(player, AdCoinBoxReward(player.tables, *CoinBox(player)));
  }
  Increase(user.AdsViewCount);
  user.LastViewAdsDate = player.world.now;
  return {};
}

// The view was counted when it was paid: the client drops this reply's record, and could leave the request out.
ResUserInfoData SaveAdsViewCount(Player&, const Request&) { return {}; }

ResponseData ReportShare(Player& player, const Request& request) {
  const int type = request.Int("shareType", static_cast<int>(ShareType::Altar), static_cast<int>(ShareType::Ingame));
  player.CountForQuests(QuestCompleteType::Share);
  const bool isClip = static_cast<ShareType>(type) == ShareType::Ingame;
  if (!isClip) player.CountForQuests(QuestCompleteType::TakeScreenShot);
  return {};
}

}  // namespace pomble::server
