/*
 * Works out what a finished battle gives or takes, and how far the result bar has to travel. Both
 * entry points first settle the change, then build the standing from the total and the rank that
 * GameManager held before the battle, so those must still have their old values when either is
 * called. For PvP the same two fields are read as trophies and tier.
 */
#include "game/arena/BattleOutcome.h"

#include "game/core/GameManager.h"
#include "game/data/ConfigData.h"
#include "game/data/DataManager.h"
#include "game/data/Data_League.h"
#include "game/data/Data_PvPTier.h"
#include "game/data/Data_TotemSet.h"
#include "game/data/Data_UserLevel.h"
#include "model/rules/Prices.h"

namespace pomble {
namespace {

// Sets with the same effect do not add up: bonuses of 0.1 and 0.25 give 0.25, and no match gives
// 0.
float BestBonus(const SharedList<Data_TotemSet>& sets, TotemSetEffect effect) {
  float best = 0;
  for (const auto& set : sets) {
    if (set->setEffect() == effect) best = std::max(best, set->SetEffectValue);
  }
  return best;
}

int CoinsPickedUp(const SharedList<Data_TotemSet>& sets) {
  const auto coins = GameManager::ingameRewardDic.find(static_cast<int>(RewardType::Coin));
  if (coins == GameManager::ingameRewardDic.end()) return 0;
  return WithSetBonus(coins->second, BestBonus(sets, TotemSetEffect::BonusCoin));
}

// TotalFollower is where the level ends and NeedFollower its width: with 300 and 100, 250
// followers give 1 - 50 / 100 = 0.5. Followers below the level's start give a negative share,
// which LevelsAfter clamps.
float LevelShare(int level, int followers) {
  const auto row = Data_UserLevel::GetData(level);
  return 1 - static_cast<float>(row->TotalFollower - followers) / row->NeedFollower;
}

float TierShare(int tier, int trophies) {
  // The last tier has no next one to measure against, so this must come before the lookup of tier
  // + 1.
  if (tier >= Data_PvPTier::max()->TierID) return 1;
  const int need = Data_PvPTier::GetData(tier)->NeedTrophy;
  return static_cast<float>(trophies - need) / (Data_PvPTier::GetData(tier + 1)->NeedTrophy - need);
}

StandingChange TotalsAfter(int change) {
  return {.prevRank = GameManager::prevLevel,
          .prevTotal = GameManager::prevFollower,
          .curTotal = std::max(0, GameManager::prevFollower + change)};
}

StandingChange LevelsAfter(int followers) {
  StandingChange levels = TotalsAfter(followers);
  levels.curRank = Data_UserLevel::GetUserLevel(levels.prevRank, levels.curTotal);
  const int top = Data_UserLevel::max()->Level;
  const bool wasAtTop = levels.prevRank >= top;
  levels.isAtTop = levels.curRank >= top;
  levels.alpha = wasAtTop ? 1 : std::max(0.0f, LevelShare(levels.prevRank, levels.prevTotal));
  levels.targetAlpha = wasAtTop ? 1 : Clamp01(LevelShare(levels.curRank, levels.curTotal));
  // Going from level 3 at 0.5 to level 5 at 0.25 makes the bar run from 0.5 to 2.25.
  levels.targetAlpha += levels.curRank - levels.prevRank;
  return levels;
}

StandingChange TiersAfter(int trophies) {
  StandingChange tiers = TotalsAfter(trophies);
  // A loss lowers the trophies but not the tier.
  tiers.curRank = std::max(tiers.prevRank, Data_PvPTier::GetDataByTrophy(tiers.curTotal)->TierID);
  tiers.isAtTop = tiers.curRank >= Data_PvPTier::max()->TierID;
  tiers.alpha = std::max(0.0f, TierShare(tiers.prevRank, tiers.prevTotal));
  tiers.targetAlpha = TierShare(tiers.curRank, tiers.curTotal) + (tiers.curRank - tiers.prevRank);
  return tiers;
}

}  // namespace

BattleOutcome BattleOutcome::OfStage(const Data_League& league, bool isWin, bool isTierUp,
                                     const SharedList<Data_TotemSet>& sets) {
  const float bonus = BestBonus(sets, TotemSetEffect::BonusFollower);
  const int reward = isTierUp ? league.GetTierUpReward(bonus) : league.GetWinReward(bonus);
  const int penalty = LossFollowers(DataManager::tables(), isTierUp ? league.TierUpPenalty : league.LosePenalty,
                                    GameManager::prevLevel, GameManager::prevFollower);
  const int change = isWin ? reward : -penalty;
  const int materials = WithSetBonus(GameManager::currentRewardCount, BestBonus(sets, TotemSetEffect::BonusMat));
  // Materials need a win, while coins picked up are kept after a loss too.
  return {change, isWin ? materials : 0, CoinsPickedUp(sets), LevelsAfter(change)};
}

BattleOutcome BattleOutcome::OfPvP(int opponentTrophy, bool isWin, const SharedList<Data_TotemSet>& sets) {
  const int change = ConfigData::GetChangeTrophy(GameManager::prevFollower, opponentTrophy, isWin);
  return {change, 0, CoinsPickedUp(sets), TiersAfter(change)};
}

}  // namespace pomble
