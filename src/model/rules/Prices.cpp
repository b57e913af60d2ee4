/*
 * Works out prices, rewards and waiting times from the tables and a player's records, without
 * changing either. Amounts are computed as floats and become whole numbers at the end, mostly by
 * cutting, so moving a rounding step changes what is charged. Both time-skipping prices share one
 * helper that bills started minutes, and blends between two values go through a clamped Lerp.
 */
#include "model/rules/Prices.h"

#include <algorithm>
#include <cmath>

#include "model/Numbers.h"
#include "model/rules/Lookups.h"

namespace pomble {
namespace {

using enum ConfigType;

constexpr int kMasterStage = 4;
constexpr float kWeakestBotFollowers = 359;
constexpr float kStrongestBotFollowers = 873920;
constexpr float kStrongestBotID = 99;

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

// Rounds up twice, first to started minutes and then to whole coins or gems: 61 seconds at 0.4 a
// minute are 2 minutes, 0.8, and so cost 1. Negative time counts as 0 and costs nothing.
int PriceOfStartedMinutes(float pricePerMinute, int seconds) {
  const float minutes = std::ceil(static_cast<float>(std::max(seconds, 0)) / 60);
  return TruncateToInt(std::ceil(pricePerMinute * minutes));
}

}  // namespace

int CoinsPerBalloon(const GameTables& tables, const LeagueRow& league) {
  if (league.Coin > 0) return league.Coin;
  // A league without coins of its own borrows those of the league with the id before it, and pays
  // at least 1.
  const auto previous = tables.league.Find(league.LeagueID - 1);
  return previous ? std::max(1, previous->Coin) : 1;
}

int CoinsPerBalloon(const PvPTierRow& tier) { return std::max(1, tier.CrowdCoin); }

int WithSetBonus(int amount, float bonus) { return TruncateToInt((bonus + 1) * static_cast<float>(amount)); }

int LossFollowers(const GameTables& tables, int penalty, int level, int followersBefore) {
  const auto row = FindUserLevel(tables, level);
  // TotalFollower marks the end of a level, so taking off NeedFollower gives its start. With 500
  // and 200 the level starts at 300, and a player with 350 loses at most 50 whatever the penalty.
  // `level` must have a row.
  const int levelStart = row->TotalFollower - row->NeedFollower;
  return std::max(0, std::min(penalty, followersBefore - levelStart));
}

bool CanTierUp(const LeagueRow& league, const UserAreaRecord& area, int playerLevel) {
  return area.Grade == league.Grade && league.Grade != kMasterStage && playerLevel >= league.TierUpLevel;
}

int StageSkipPrice(const GameTables& tables, int areaID, int stageID, int remainingSeconds) {
  // The master stage costs its area number times as much per minute, so three times in area 3.
  const float factor = stageID == kMasterStage ? static_cast<float>(areaID) : 1;
  return PriceOfStartedMinutes(ConfigValue(tables, STAGE_COIN_PER_TIME) * factor, remainingSeconds);
}

TotemBoxQuote QuoteTotemBox(const GameTables& tables, int matPerBox, int boxCount) {
  TotemBoxQuote quote;
  // The first tier's rate stands in when no tier fits, so even a quote with `boxID` 0 carries a
  // price.
  auto coinPerMat = static_cast<float>(tables.totembox.first()->MatCoin);
  if (const auto box = FindTotemBoxByMat(tables, matPerBox)) {
    auto next = tables.totembox.Find(box->BoxLevel + 1);
    if (!next || box == FindTopTotemBox(tables)) {
      // With the top tier as its own neighbour and progress left at 0, the blends below return its
      // plain values.
      next = box;
    } else if (box->MaxMat > box->MinMat) {
      // From 10 to 20 materials, 16 give 0.6 and so the next tier's `boxID`; exactly 0.5 keeps the
      // current one.
      quote.progress = static_cast<float>(matPerBox - box->MinMat) / static_cast<float>(box->MaxMat - box->MinMat);
    }
    quote.level = box->BoxLevel;
    quote.boxID = quote.progress > 0.5f ? next->BoxLevel : box->BoxLevel;
    for (int grade = 1; grade <= std::ssize(quote.chances); ++grade) {
      // Grades count from 1 in the row but from 0 in `chances`.
      quote.chances[grade - 1] = Lerp((*box)[grade], (*next)[grade], quote.progress);
    }
    coinPerMat = Lerp(static_cast<float>(box->MatCoin), static_cast<float>(next->MatCoin), quote.progress);
  }
  quote.price = TruncateToInt(coinPerMat * static_cast<float>(matPerBox) * static_cast<float>(boxCount));
  return quote;
}

int TotemBoxDuration(const GameTables& tables, const UserInfoRecord& user) {
  const auto box = tables.totembox.Find(user.TotemBoxID);
  return box ? box->CoolTime * std::max(1, user.TotemBoxCount) : 0;
}

int TotemBoxRemaining(const GameTables& tables, const UserInfoRecord& user, DateTime now) {
  // Elapsed time is cut to whole seconds first, so half a second into a 60-second job still leaves
  // 60. The result turns negative once the job is overdue.
  return TruncateToInt(TotemBoxDuration(tables, user) - std::trunc(SecondsBetween(user.TotemBoxCreateDate, now)));
}

int FastOpenPrice(const GameTables& tables, int remainingSeconds) {
  return PriceOfStartedMinutes(ConfigValue(tables, TOTEMBOX_GEM_PER_TIME), remainingSeconds);
}

int SmithExp(int amount, const FaithBonuses& faith) {
  return PercentOf(amount, faith[FaithEffect::IncreaseSmithExp] + 100);
}

int AdCoinBoxReward(const GameTables& tables, const CoinBoxRow& box) {
  return RoundHalfEven(static_cast<float>(box.MaxCoin) * ConfigValue(tables, ADS_COIN_BONUS_WEIGHT));
}

int PvPTokenPrice(const GameTables& tables, int tokensHeld) {
  // Charges for each missing token; holding more than the maximum costs 0.
  return ConfigInt(tables, PVP_TOKEN_PRICE) * std::max(0, ConfigInt(tables, PVP_TOKEN_MAX) - tokensHeld);
}

int BotFollowers(const PvPGhostRow& bot) {
  // The id itself places a bot on the scale: 0 gives the weakest count, 99 and above the
  // strongest.
  return TruncateToInt(
      Lerp(kWeakestBotFollowers, kStrongestBotFollowers, static_cast<float>(bot.GhostID) / kStrongestBotID));
}

}  // namespace pomble
