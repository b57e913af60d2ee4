#pragma once

// More of what a screen shows and the server then charges or pays. See also Formulas.h.

#include <array>
#include <span>

#include "model/records/Records.h"
#include "model/rules/Formulas.h"
#include "model/tables/GameTables.h"

namespace pomble {

// Battles.

/// The most coin balloons that the crowd shows in one battle.
inline constexpr int kMaxCoinBalloons = 10;

/// The coins in one of the crowd's balloons.
int CoinsPerBalloon(const GameTables& tables, const LeagueRow& league);
int CoinsPerBalloon(const PvPTierRow& tier);
/// Picked-up coins or a stage's materials, raised by a fraction from totem sets.
int WithSetBonus(int amount, float bonus);
/// The followers lost with a fight: `penalty` (LosePenalty or TierUpPenalty), but never the player's level.
int LossFollowers(const GameTables& tables, int penalty, int level, int followersBefore);
/// Whether a stage that stands at `league` offers its tier-up match.
bool CanTierUp(const LeagueRow& league, const UserAreaRecord& area, int playerLevel);
/// The coins for skipping what is left of a stage's cooldown.
int StageSkipPrice(const GameTables& tables, int areaID, int stageID, int remainingSeconds);

// The smith.

/// What the smith makes of the materials for one box, times a number of boxes.
struct TotemBoxQuote {
  /// The tier that gives the making time: the next one when the materials are more than half way to it. 0 when
  /// they are too few for a box.
  int boxID = 0;
  /// The tier that the materials reach (0 for none), and how far they are on their way to the next, 0 to 1.
  int level = 0;
  float progress = 0;
  /// The chance of each grade from Common to Legend, 0 to 1.
  std::array<float, 4> chances{};
  /// The coins for all the boxes.
  int price = 0;
};

TotemBoxQuote QuoteTotemBox(const GameTables& tables, int matPerBox, int boxCount);
/// The seconds that the job in hand takes in all.
int TotemBoxDuration(const GameTables& tables, const UserInfoRecord& user);
/// What is left of them, not counting taps on the smith. Below 1 when the job is done.
int TotemBoxRemaining(const GameTables& tables, const UserInfoRecord& user, DateTime now);
/// The Mat4 for finishing the job at once.
int FastOpenPrice(const GameTables& tables, int remainingSeconds);
/// The smith's experience for that many materials, or for a merge's TotemMergeExp.
int SmithExp(int amount, const FaithBonuses& faith);
/// The level of the totem that four others, with these levels together, merge into.
constexpr int MergedTotemLevel(int levelSum) { return levelSum / 4; }

// The lobby and PvP.

/// What a full coin box pays after an ad.
int AdCoinBoxReward(const GameTables& tables, const CoinBoxRow& box);
/// The gems for filling the PvP tokens up.
int PvPTokenPrice(const GameTables& tables, int tokensHeld);
/// A bot's followers, which give its level.
int BotFollowers(const PvPGhostRow& bot);

}  // namespace pomble
