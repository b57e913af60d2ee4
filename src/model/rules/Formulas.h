#pragma once

// What the screens show and the server pays is computed here, once, so that the two cannot disagree.

#include <array>
#include <span>
#include <vector>

#include "model/records/Records.h"
#include "model/tables/GameTables.h"

namespace pomble {

// Faith.

/// The total of each FaithEffect, in percent.
struct FaithBonuses {
  std::array<int, 5> amounts{};

  int operator[](FaithEffect effect) const;
};

FaithBonuses SumFaithBonuses(const GameTables& tables, std::span<const UserFaithRecord> statues);

// The player.

/// The level that a follower total gives, never below `curLevel`.
int LevelForFollowers(const GameTables& tables, int curLevel, int totalFollower);
/// Whole days since the midnight before the account was made.
int PlayDay(const UserInfoRecord& user, DateTime now);
int SmithLevel(const GameTables& tables, const UserInfoRecord& user);
/// The counter that an achievement measures.
int AchievementValue(const GameTables& tables, const UserInfoRecord& user, AchievementType type);
/// A quest's reward with the faith bonus on coins and followers.
int QuestRewardAmount(RewardSlot reward, const FaithBonuses& faith);
/// What the coin box earns in that time, before its cap.
int CoinIncome(const GameTables& tables, const UserInfoRecord& user, double seconds);
/// Whether the store offers a goods. `leagueID` is that of the highest area; `purchase` may be null.
bool IsGoodsOpen(const GameTables& tables, const GoodsRow& goods, const UserInfoRecord& user, int leagueID,
                 const UserGoodsRecord* purchase, int playDay);

// Battles.

/// The followers for a win: `baseReward` is a league's WinReward or TierUpReward, `bonus` a fraction from totem sets.
int WinFollowers(int baseReward, const FaithBonuses& faith, float bonus);
/// The reward for backing a fighter: the weaker it is among the stage's fighters, the more.
int FighterRewardShare(int fighterPower, int totalPower, int fighterCount, int defaultRewardCount);
/// Seconds until a stage is ready again.
int StageCooldown(const GameTables& tables, const UserAreaRecord& area, int stageID, DateTime now);
/// The trophies won or (negative) lost: an Elo step.
int TrophyChange(int myTrophy, int targetTrophy, bool isWin);
/// Seconds until the next PvP token; 0 when they are full or never refill.
int SecondsToNextToken(const GameTables& tables, const UserPvPRecord& pvp, DateTime now);
/// The favorability that one play with a fighter of that grade earns its tribe.
int FavorabilityExpPerPlay(const GameTables& tables, int grade);
/// The progress inside the current favorability level; 0 in the first and the top one.
float FavorabilityProgress(const GameTables& tables, int exp);

// Totems. A grade other than 1 to 4 gives 0.

int TotemMaxLevel(const GameTables& tables, int grade);
int TotemMergePrice(const GameTables& tables, int grade);
int TotemMergeExp(const GameTables& tables, int grade);
int TotemAbilityChangePrice(const GameTables& tables, int grade);
int TotemUpgradePrice(const TotemPriceRow& price, int grade, const FaithBonuses& faith);
/// A stored roll as one of the five steps 0, 0.25, 0.5, 0.75 and 1.
float AbilityStep(int roll);
float TotemAbilityValue(const GameTables& tables, int abilityType, int grade, int roll);
int TotemAttack(const GameTables& tables, const TotemRow& totem, int level);
int TotemHealth(const GameTables& tables, const TotemRow& totem, int level);
/// A single rating of a totem's strength.
int TotemPower(const GameTables& tables, const TotemRow& totem, int level);

/// The id that slot 0 to 14 of a rival's deck holds: -1 to -15.
constexpr std::int64_t GhostTotemID(int slot) { return -(slot + 1); }
UserTotemRecord MakeGhostTotem(std::int64_t id, const GhostTotemRow& row);
/// The totems of a rival's or a bot's deck, each with the GhostTotemID of its slot.
std::vector<UserTotemRecord> MakeGhostTotems(const GameTables& tables, int totemDeckID);

}  // namespace pomble
