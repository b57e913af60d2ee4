/*
 * Checks what a finished battle yields: first as plain values, worked out by BattleOutcome and
 * ResultChoices, then on the result panel, which the tests drive by taps and simulated time. The
 * rank and total held before the battle sit in static fields of GameManager, so Before must run
 * ahead of the call that computes an outcome or shows a result.
 */
#include "ArenaTest.h"
#include "game/arena/BattleOutcome.h"
#include "game/arena/PanelResult.h"
#include "game/arena/ResultAftermath.h"
#include "game/core/PrefsHelper.h"
#include "game/data/Data_League.h"
#include "game/data/Data_PvPTier.h"
#include "game/data/Data_UserLevel.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserAreaStageData.h"

namespace pomble {
namespace {

class ResultTest : public ArenaTest {
 protected:
  // A level begins where the row below it ends, so StartOf(5) reads TotalFollower of row 4.
  static int StartOf(int level) { return Data_UserLevel::GetData(level - 1)->TotalFollower; }
  static void Before(int rank, int total) {
    GameManager::prevLevel = rank;
    GameManager::prevFollower = total;
  }
  static Shared<UserAreaStageData> OpenStage(int areaID, int stageID) {
    const int leagueID = Data_League::GetData(areaID, stageID)->LeagueID;
    return UserAreaStageData::SetData(UserAreaStageRecord{.AreaID = areaID, .StageID = stageID, .LeagueID = leagueID});
  }

  void TapWhenAsked() {
    ASSERT_TRUE(SimulateUntil([] { return Shows("goTapHint"); }));
    Tap(Find("goScreen"));
  }
};

TEST_F(ResultTest, ALossNeverCostsALevel) {
  SignIn();
  Data_League league;
  league.LosePenalty = 10;
  league.TierUpPenalty = 12;
  // The loss is capped by what the player holds above the start of level 5: 15 spare points allow
  // the full 10, or 12 in a tier-up match, while 3 spare points lose only 3 and 0 lose nothing.
  for (const auto [spare, isTierUp, change] :
       {std::tuple{15, false, -10}, {15, true, -12}, {3, false, -3}, {0, true, 0}}) {
    Before(5, StartOf(5) + spare);
    const auto outcome = BattleOutcome::OfStage(league, false, isTierUp, {});
    EXPECT_EQ(outcome.change, change);
    EXPECT_EQ(outcome.standing.curRank, 5);
    EXPECT_GE(outcome.standing.targetAlpha, 0);
  }
}

TEST_F(ResultTest, TheStrongestSetRaisesCoinsAndMaterials) {
  SignIn();
  Before(1, 0);
  SharedList<Data_TotemSet> sets;
  for (const float value : {0.5f, 0.2f}) {
    const auto& set = sets.emplace_back(MakeShared<Data_TotemSet>());
    set->SetEffect = static_cast<int>(TotemSetEffect::BonusCoin);
    set->SetEffectValue = value;
  }
  GameManager::ingameRewardDic = {{static_cast<int>(RewardType::Coin), 7}};
  GameManager::currentRewardCount = 9;
  // Only the larger bonus counts: 7 coins with half as much again make 10.5 and come out as 10,
  // while both bonuses added up would make 11.9.
  const auto outcome = BattleOutcome::OfStage({}, true, false, sets);
  EXPECT_EQ(outcome.coins, 10);
  EXPECT_EQ(outcome.materials, 9);
}

TEST_F(ResultTest, APvPTierRisesButNeverDrops) {
  const int border = Data_PvPTier::GetData(4)->NeedTrophy;
  Before(4, border + 5);
  // A loss takes 20 trophies, here from 5 above the border to 15 below it. The tier stays at 4,
  // and the bar's target falls below 0 instead.
  auto tiers = BattleOutcome::OfPvP(border + 5, false, {}).standing;
  EXPECT_EQ(tiers.curTotal, border - 15);
  EXPECT_EQ(tiers.curRank, 4);
  EXPECT_LT(tiers.targetAlpha, 0);

  Before(3, border - 5);
  tiers = BattleOutcome::OfPvP(border - 5, true, {}).standing;
  EXPECT_EQ(tiers.curRank, 4);
  EXPECT_GT(tiers.targetAlpha, 1);

  Before(1, 3);
  // Taking 20 from 3 would give -17; the total stops at 0.
  EXPECT_EQ(BattleOutcome::OfPvP(3, false, {}).standing.curTotal, 0);

  Before(Data_PvPTier::max()->TierID, 9000);
  tiers = BattleOutcome::OfPvP(9000, false, {}).standing;
  EXPECT_TRUE(tiers.isAtTop);
  EXPECT_EQ(tiers.targetAlpha, 1);
}

TEST_F(ResultTest, NextNeedsTheNextAreasRecord) {
  BattleSetup{}.Apply();
  const auto master = OpenStage(1, 4);
  const auto furthest = OpenStage(2, 1);
  // Area 2 already has a stage record here, yet the way on stays shut until the area itself has
  // one.
  EXPECT_FALSE(ResultChoices::After(*master, true).canGoNext);
  UserAreaData::SetData(UserAreaRecord{.AreaID = 2});
  EXPECT_TRUE(ResultChoices::After(*master, true).canGoNext);
  EXPECT_FALSE(ResultChoices::After(*master, true).canRestart);
  EXPECT_TRUE(ResultChoices::After(*master, false).canRestart);
  EXPECT_TRUE(ResultChoices::After(*furthest, true).canRestart);
  EXPECT_FALSE(ResultChoices::After(*furthest, true).canGoNext);
}

TEST_F(ResultTest, ATapDuringTheBarJumpsToTheLastLevelGained) {
  Stage();
  Before(3, StartOf(3));
  GameManager::currentRewardType = static_cast<int>(RewardType::Mat1);
  // This ends one point past the start of level 5, so the bar runs through level 4 on its way. The
  // tap is made while 4 is showing, and a single frame must then bring the final figures.
  GameManager::currentStage->leagueData()->WinReward = StartOf(5) - StartOf(3) + 1;
  SceneIngame::instance->panelResult->ShowResult(1, LeagueStatus::Playing);
  TapWhenAsked();
  ASSERT_TRUE(SimulateUntil([] { return TextAt("txtPlayerLevel") == "4"; }));
  EXPECT_FALSE(Shows("btnHome"));
  Tap(Find("goScreen"));
  Frames(1);
  EXPECT_EQ(TextAt("txtPlayerLevel"), "5");
  EXPECT_EQ(TextAt("goProfile/txtTotal"), std::to_string(StartOf(5) + 1));
  EXPECT_EQ(PrefsHelper::GetInt(PrefsType::EVENT_LEVELUP, 0), 4);
  EXPECT_TRUE(Shows("btnHome"));
}

TEST_F(ResultTest, AGiveUpEndsTheFightBehindTheResult) {
  Fight({.fighters = {Plain(), Plain(), Plain()}});
  Before(3, StartOf(3));
  Simulate(3);
  SceneIngame::instance->AbandonBattle();
  std::vector<float> health;
  for (const auto& unit : env().unitList) health.push_back(unit->data->curHp);
  Simulate(8);
  // Readings are paired by index, so unitList has to keep its order while the result is up.
  for (size_t i = 0; i < health.size(); ++i) EXPECT_EQ(env().unitList[i]->data->curHp, health[i]) << "fighter " << i;
}

TEST_F(ResultTest, TheLastPromotionOfAnAreaNamesTheArea) {
  // Winning at grade 1 promises grade 2 of area 1, but at grade 3 the text has to name the area
  // instead.
  for (const auto& [grade, prize] : {std::pair{1, ModuleText::GetLeagueGrade(2, 1)}, {3, ModuleText::GetAreaName(1)}}) {
    Stage({.stageID = grade, .level = 3, .fighters = {Plain(), Plain()}, .hasGhost = true, .isTierUp = true});
    Before(3, StartOf(3));
    SceneIngame::instance->panelResult->ShowResult(1, LeagueStatus::TierUpPlaying);
    TapWhenAsked();
    ASSERT_TRUE(SimulateUntil([] { return Shows("goTierUpWin"); }));
    EXPECT_NE(TextAt("txtTierUpDesc").find(prize), std::string::npos) << TextAt("txtTierUpDesc");
  }
}

}  // namespace
}  // namespace pomble
