/*
 * Checks how rounds and matches end, and what fighters and a computer rival do when left alone.
 * Stage or Fight sets up a battle, Kill or simulated time moves it on, and the tests read the
 * fixture's winners list, where an empty entry stands for a draw. Where the next round matters,
 * the scene's EndBattleCallback is brought in, since that is what leads back to play.
 */
#include "game/battle/InDataGhost.h"
#include "game/battle/UnitItem.h"
#include "game/state/UserAreaStageData.h"
#include "support/BattleTest.h"

namespace pomble {
namespace {

class RoundTest : public BattleTest {
 protected:
  /// A duel in which the ghost has a revival ready, but never thinks of using it.
  void StageWithGhostRevival() {
    BattleSetup setup{.areaID = 2, .fighters = {Plain(), Plain()}, .hasGhost = true};
    Stage(setup);
    const auto deck = UserMiracleDeckData::GetData(DeckType::Ghost);
    // The revival goes into the deck before the ghost is created, because the ghost's
    // reviveItemData is used right afterwards.
    deck->SetItemData(0, kReviveItemID, 1);
    env().ghostData = InDataGhost::Create(GameManager::currentStage->ghostData(), foe());
    env().ghostData->isPlayAI = false;
    // With no cooldown left the revival counts as available, which is what makes a round wait.
    env().ghostData->reviveItemData->cooltime = 0;
  }

  // Returns false if the time runs out without a result. Time already simulated before the call is
  // not counted.
  bool AwaitEnd(float seconds) {
    return SimulateUntil([this] { return !winners.empty(); }, seconds);
  }
};

TEST_F(RoundTest, FightersLeftToThemselvesUseEveryBasicActionAndOneWins) {
  std::set<UnitAction> seen;
  for (int tribe = 1; tribe <= 20; ++tribe) {
    BattleSetup setup{.areaID = 3, .fighters = {}};
    // Makes 2 to 4 fighters, with second arguments 5 apart so that no battle has two alike. For
    // tribe 20 there are 4 fighters, with 1, 6, 11 and 16.
    for (int i = 0; i < 2 + tribe % 3; ++i) setup.fighters.push_back(Plain(0, (tribe + 5 * i) % 20 + 1));
    // A winner left from the previous battle would end the wait below at once.
    winners.clear();
    Fight(setup);
    ASSERT_TRUE(SimulateUntil(
        [&] {
          // Actions are sampled while the condition is polled, and the set is kept across all
          // twenty battles, so a single battle need not show all of them.
          for (const auto& unit : env().unitList) seen.insert(unit->data->curAction);
          return !winners.empty();
        },
        200))
        << tribe;
    EXPECT_TRUE(winners[0]->isAlive());
  }
  using enum UnitAction;
  for (const UnitAction action : {MoveNear, MoveFar, Roll, Attack, JumpAttack, JumpNear, Shield, Stiff, Knock, Crash}) {
    EXPECT_TRUE(seen.contains(action)) << static_cast<int>(action);
  }
}

TEST_F(RoundTest, TheFallenLoseTheirMasksTheWinnerRoarsAndTheNextRoundStartsClean) {
  Stage({.areaID = 2, .fighters = {Plain(), Plain()}, .isTierUp = true});
  ASSERT_GT(GameManager::currentStage->round(), 1);
  // The scene's own handler is needed here, because the test goes on into the second round.
  env().OnEndBattle = {SceneIngame::instance.get(), &SceneIngame::EndBattleCallback};
  // This item, the buff and the lowered health are leftovers that the next round has to clear
  // away.
  RoleManager::UseMiracle(MakeShared<UserItemData>(7, 1), {-6, 0}, true);
  Give(me(), BuffType::Speed, 1);
  me().data->curHp = 5;
  Kill(foe());
  // Hitting a fighter who is already down must not count as a second win, so winCount stays at 1.
  foe().Damaged(1, true, nullptr);
  EXPECT_EQ(me().data->winCount, 1);
  EXPECT_FALSE(foe().maskRenderer->node().isActive());
  EXPECT_TRUE(SimulateUntil([] { return me().anim->curMotion == UnitMotion::Roar; }));

  ASSERT_TRUE(SimulateUntil([] { return env().gameState == GameState::Play; }));
  Frames(1);
  EXPECT_EQ(env().GetCurrentRounds(), 2);
  EXPECT_TRUE(env().unitItemList.empty());
  EXPECT_NEAR(me().position().x, -5, 0.01f);
  for (const auto& unit : env().unitList) {
    EXPECT_EQ(HpLost(*unit), 0);
    EXPECT_EQ(unit->data->BuffCount(), 0);
    EXPECT_TRUE(unit->colBody->enabled() && unit->maskRenderer->node().isActive());
    EXPECT_EQ(unit->render->color, kWhite);
  }
}

TEST_F(RoundTest, AOneRoundMatchEndsAsSoonAsThePlayersFighterFalls) {
  Stage({.fighters = {Plain(), Plain(), Plain(), Plain()}});
  // One of the others falling leaves the match open. The player's fall closes it although two
  // fighters still stand, and a later fall must not report a second result.
  Kill(fighter(3));
  EXPECT_TRUE(winners.empty());
  Kill(me());
  ASSERT_EQ(winners.size(), 1u);
  Kill(foe());
  EXPECT_EQ(winners.size(), 1u);
}

TEST_F(RoundTest, SuddenDeathComesAfterAMinute) {
  Stage();
  const float power = me().GetStatus(UnitStatus::AtkPower);
  // 59 seconds are just short of the minute and 1.5 more make 60.5, so the change has to fall
  // between the two checks.
  Simulate(59);
  EXPECT_FALSE(env().bSuddenDeath);
  Simulate(1.5f);
  EXPECT_TRUE(env().bSuddenDeath);
  EXPECT_GT(me().GetStatus(UnitStatus::AtkPower), power);
}

TEST_F(RoundTest, ARoundWaitsForARevivalAndEndsIfNoneComes) {
  StageWithGhostRevival();
  Kill(foe());
  EXPECT_FALSE(AwaitEnd(2));
  // Puts the foe back on its feet without using the item. The last wait shows that an unanswered
  // fall ends the round within 10 seconds, so 2 + 8 seconds without a result mean that getting up
  // called the ending off.
  foe().ResetAll();
  EXPECT_FALSE(AwaitEnd(8));

  Kill(foe());
  ASSERT_TRUE(AwaitEnd(10));
  EXPECT_EQ(winners[0], &me());
}

TEST_F(RoundTest, WhenAllHaveFallenTheRoundIsADraw) {
  StageWithGhostRevival();
  Kill(foe());
  Kill(me());
  ASSERT_TRUE(AwaitEnd(10));
  // The draw is reported like a win, but with an empty winner, and neither side's count goes up.
  EXPECT_FALSE(winners[0]);
  EXPECT_EQ(me().data->winCount + foe().data->winCount, 0);
  // Passes the empty winner to the scene by hand, to show that a draw also leads to another round.
  SceneIngame::instance->EndBattleCallback(nullptr);
  EXPECT_TRUE(SimulateUntil([] { return env().gameState == GameState::Play; }));
}

TEST_F(RoundTest, ARivalDropsItsOwnMiraclesAndWaitsOutTheirCooldowns) {
  Fight({.areaID = 3, .fighters = {Plain(), Plain()}, .hasGhost = true});
  // Nobody may die, or the fight could end before the 50 seconds are over.
  for (const auto& unit : env().unitList) unit->data->isImmortal = true;
  foe().data->curHp = foe().data->Hp / 3;
  const auto& items = UserMiracleDeckData::GetData(DeckType::Ghost)->itemDataList;
  std::map<int, float> last;
  int drops = 0;
  for (int frame = 0; frame < 50 * Time::kFramesPerSecond; ++frame) {
    for (const auto& item : items) last[item->ItemID] = item->cooltime;
    Frames(1);
    for (const auto& item : items) {
      // A cooldown that is higher after the frame than before it means the item was just used.
      // Unchanged or falling values are skipped.
      if (item->cooltime <= last[item->ItemID]) continue;
      ++drops;
      // One frame of cooldown may be left in the earlier reading, since it can run out within the
      // very frame of the drop.
      EXPECT_LE(last[item->ItemID], Time::unscaledDelta());
      EXPECT_FALSE(item->isPlayer);
    }
  }
  EXPECT_GE(drops, 2);
}

TEST_F(RoundTest, OfSeveralSetsWithOneMiracleBonusOnlyTheStrongestCounts) {
  BattleSetup{}.Apply();
  SharedList<Data_TotemSet> sets;
  // The strongest value stands in the middle, so taking the first or the last would be noticed, as
  // would the sum of 0.875.
  for (const float value : {0.25f, 0.5f, 0.125f}) {
    sets.push_back(MakeShared<Data_TotemSet>());
    sets.back()->SetEffect = static_cast<int>(TotemSetEffect::MiracleWeaponCooltime);
    sets.back()->SetEffectValue = value;
  }
  const MiracleBonus bonus = MiracleBonus::From(sets);
  const UserItemData axe(2, 1);
  const UserItemData apple(7, 1);
  EXPECT_FLOAT_EQ(bonus.Cooltime(axe, 0), axe.levelData()->CoolTime / 2);
  // The second argument works against the bonus: with 0 half of the cooldown remains, with 0.25
  // three quarters.
  EXPECT_FLOAT_EQ(bonus.Cooltime(axe, 0.25f), axe.levelData()->CoolTime * 0.75f);
  // The bonus is for weapons, so this item keeps its full cooldown.
  EXPECT_FLOAT_EQ(bonus.Cooltime(apple, 0), apple.levelData()->CoolTime);
}

}  // namespace
}  // namespace pomble
