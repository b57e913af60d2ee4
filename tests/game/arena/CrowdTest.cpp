/*
 * Tests the crowd around a fight: how many get a seat, the coin balloons that kills bring, the
 * followers who leave after a loss, and the items that hecklers throw. Most tests set up a fight
 * with Stage, trigger an event by a message, a blow or changed data, then simulate some seconds
 * and read the shared state in env() and GameManager.
 */
#include "ArenaTest.h"
#include "game/arena/CrowdController.h"
#include "game/arena/CrowdTalkBox.h"
#include "game/arena/UnitCrowd.h"
#include "game/arena/scenery/ArenaBase.h"
#include "game/battle/UnitItem.h"
#include "game/data/Data_Crowd.h"
#include "game/data/Data_League.h"
#include "game/state/UserAreaStageData.h"
#include "model/rules/Prices.h"

namespace pomble {
namespace {

class CrowdTest : public ArenaTest {
 protected:
  static void KnockOut(UnitFighter& unit) { RoleManager::Damaged(me(), unit, unit.data->Hp, true); }
  static int coins() { return GameManager::ingameRewardDic[static_cast<int>(RewardType::Coin)]; }
  static auto leaving() {
    return std::ranges::count(Showing<UnitCrowd>(), CrowdRole::Out, [](const auto& member) { return member->role(); });
  }
  static Ref<CrowdController> AnotherCrowd(int count) {
    const auto crowd = InstantiateText("<CrowdController/>")->Get<CrowdController>();
    crowd->Load(count);
    return crowd;
  }
};

TEST_F(CrowdTest, NobodyIsLeftWithoutASeat) {
  EXPECT_EQ(CrowdController::SeatsOn({0, 1, 2}, true).size(), 63u);
  Stage();
  // Of 120 asked for, 90 are seated, so the seats cap the crowd. With one line left below, 70 come
  // down to 30.
  EXPECT_EQ(AnotherCrowd(120)->node().childCount(), 90);
  EXPECT_EQ(AnotherCrowd(0)->node().childCount(), 0);
  env().arena->crowdLineList.resize(1);
  EXPECT_EQ(AnotherCrowd(70)->node().childCount(), 30);
}

TEST_F(CrowdTest, KillsBringTenBalloonsAtMostAndEachPaysOnce) {
  Stage({.areaID = 3, .fighters = {Plain(), Plain(), Plain()}});
  // Checked before any time is simulated, so the count must rise with the message itself and not
  // when a balloon appears.
  CrowdController::instance->OnMsg({MsgType::Dead, me(), foe(), {}});
  EXPECT_GT(env().curBalloonCount, 0) << "a result that the same blow brings must wait for them";
  for (int kill = 1; kill < 6; ++kill) CrowdController::instance->OnMsg({MsgType::Dead, me(), foe(), {}});
  Simulate(0.5f);
  ASSERT_EQ(env().curBalloonCount, kMaxCoinBalloons);

  const auto balloon = Showing<CrowdTalkBox>().front();
  Tap(balloon);
  Tap(balloon);
  // Measured from the counter, because the second tap may land on another balloon. A balloon that
  // paid twice would put the coins above this number times the price.
  const int taken = kMaxCoinBalloons - env().curBalloonCount;
  const int earned = taken * CoinsPerBalloon(DataManager::tables(), *GameManager::currentStage->leagueData());
  EXPECT_GT(taken, 0);
  EXPECT_EQ(coins(), earned);

  TimeScaleManager::isStopGround = true;
  // Longer than the 7 seconds that clear the balloons below, so they survive only if their time
  // really stops.
  Simulate(8);
  EXPECT_EQ(env().curBalloonCount, kMaxCoinBalloons - taken) << "they wait while the world is frozen";
  TimeScaleManager::isStopGround = false;
  Simulate(7);
  EXPECT_EQ(env().curBalloonCount, 0);
  // Balloons that run out pay nothing, so the coins stay at what the taps earned.
  EXPECT_EQ(coins(), earned);
}

TEST_F(CrowdTest, AsManyLeaveAsFollowersAreLost) {
  Stage({.areaID = 2, .fighters = {Plain(), Plain()}});
  GameManager::currentStage->leagueData()->LosePenalty = 4;
  // Leaves the foe one win short, so that the next kill decides the match.
  foe().data->winCount = GameManager::currentStage->round() - 1;
  Kill(me());
  Simulate(5);
  EXPECT_EQ(leaving(), 4);
  EXPECT_EQ(env().curBalloonCount, 0);
}

TEST_F(CrowdTest, AKillBehindTheResultBringsNeitherVerdictNorCoins) {
  // As after a give-up, when the fighters are still at it.
  Stage({.areaID = 3, .fighters = {Plain(), Plain()}});
  env().gameState = GameState::End;
  CrowdController::instance->StopGimmickProcess();
  KnockOut(foe());
  Simulate(1);
  EXPECT_EQ(env().curBalloonCount, 0);
  EXPECT_TRUE(Showing<CrowdTalkBox>().empty());
}

TEST_F(CrowdTest, ThereIsNoVerdictWithoutALeague) {
  Stage();
  Kill(me());
  ASSERT_TRUE(env().IsEndGame());
  // The league is taken away after the fight has ended but before the seconds in which followers
  // would leave, so the verdict has to cope with finding none.
  GameManager::currentStage->LeagueID = 999;
  Simulate(5);
  EXPECT_EQ(leaving(), 0);
}

TEST_F(CrowdTest, HecklersFeedTheFoeWithTheFirstColumnOfARepeatedItem) {
  constexpr int kApple = 7;
  Stage({.fighters = {Plain(), Plain()}}, 5);
  const int leagueID = GameManager::currentStage->LeagueID;
  // Both of the first two columns hold the apple, at levels 2 and 5, with chances 0 and 1. The
  // second column is thus the one drawn, yet the slot must show level 2, from the first column
  // that names the item.
  Data_Crowd::ReadCsv(Format(
      "CrowdID,LeagueID,CrowdProb,CrowdType,MinCoolTime,MaxCoolTime,DropItemID1,DropItemID2,DropItemID3,DropItemID4,"
      "DropItemID5,DropItemLevel1,DropItemLevel2,DropItemLevel3,DropItemLevel4,DropItemLevel5,DropItemProb1,"
      "DropItemProb2,DropItemProb3,DropItemProb4,DropItemProb5\n1,{0},1,2,1,1,{1},{1},0,0,0,2,5,0,0,0,0,1,0,0,0\n",
      leagueID, kApple));
  AnotherCrowd(10);
  ASSERT_TRUE(SimulateUntil([] { return !env().unitItemList.empty(); }));
  const auto item = env().unitItemList.front();
  EXPECT_EQ(GameManager::crowdSlotList[0]->Level, 2);
  EXPECT_NE(GameManager::crowdSlotList[1]->Level, 5);
  // The item must first rise above 1 and then drop below 0, so the distances are compared where it
  // comes down and not in mid-flight.
  ASSERT_TRUE(SimulateUntil([&] { return item->node().position().y > 1; }, 1));
  ASSERT_TRUE(SimulateUntil([&] { return item->node().position().y < 0; }, 3));
  EXPECT_LT(Distance(item->node().position(), foe().position()), Distance(item->node().position(), me().position()));
}

}  // namespace
}  // namespace pomble
