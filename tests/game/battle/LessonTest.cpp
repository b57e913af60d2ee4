/*
 * Plays the battle lessons through simulated touches and checks how the fight reacts. Enter loads
 * the battle at a chosen step, Listen waits for a talk and taps it away, and DropMiracle drags an
 * item from its slot into the world. Enter has to run first, because the other helpers work on the
 * fighters, slots and talks of the battle it starts.
 */
#include "game/arena/ItemIngameSlot.h"
#include "game/battle/IngameTutorial.h"
#include "game/core/DialogScenario.h"
#include "game/core/ScenarioManager.h"
#include "support/BattleTest.h"

namespace pomble {
namespace {

using enum MainScenarioType;

/// The battle scene as a new player meets it, played by taps and drags.
class LessonTest : public BattleTest {
 protected:
  void Enter(MainScenarioType step) {
    BattleSetup{.fighters = {Plain(), Plain(3002, 2)}, .miracles = {7, 1}}.Apply();
    // The current step is one past the stored one, so the step before is stored. The cache is
    // reset so that the new value is read.
    UserInfoData::me()->MainScenario = static_cast<int>(step) - 1;
    ScenarioManager::ResetProgressCache();
    GameManager::ChangeSceneDirect(SceneType::Ingame);
    Frames(2);
    ASSERT_TRUE(TapUntil([] { return env().gameState == GameState::Play; }));
  }

  // Gives up after 200 rounds of at most 0.3 seconds, about a minute. The last tap may be the one
  // that helps, so the condition is asked once more at the end.
  template <class F>
  bool TapUntil(F isDone) {
    for (int i = 0; i < 200 && !SimulateUntil(isDone, 0.3f); ++i) {
      Point(InputEvent::Kind::PointerDown, Screen::size() / 2);
      Point(InputEvent::Kind::PointerUp, Screen::size() / 2);
    }
    return isDone();
  }

  /// Waits for a talk and taps through it.
  bool Listen() {
    const bool isHeard =
        SimulateUntil([] { return DialogScenario::isShow; }, 60) && TapUntil([] { return !DialogScenario::isShow; });
    Simulate(1);
    return isHeard;
  }

  void DropMiracle(int slot, float x) { Drag(CenterOf(env().slotList.at(slot)), Camera::main().WorldToScreen({x, 1})); }

  /// A place on that side of the player's fighter where nobody stands.
  static float EmptyPlace(float side) {
    // With side 1, a player at -5 and a foe at -3, the first choice -3.8 is within 1 of the foe,
    // so the result is -3 + 1.2 = -1.8.
    const float x = me().position().x + side * 1.2f;
    return std::abs(x - foe().position().x) < 1 ? foe().position().x + side * 1.2f : x;
  }
};

TEST_F(LessonTest, TheFirstFightStandsStillUntilTheWoundedFighterIsFed) {
  Enter(TUTO_INGAME_2);
  ASSERT_TRUE(Listen());
  ASSERT_TRUE(TimeScaleManager::isStopGround);
  const float wounded = me().data->curHp;

  // The negated sign picks the side towards x = 0, away from the near end of the arena.
  DropMiracle(0, EmptyPlace(-Sign(me().position().x)));
  ASSERT_TRUE(Listen()) << "a miss is explained";
  EXPECT_TRUE(env().unitItemList.empty());
  EXPECT_EQ(me().data->curHp, wounded);

  DropMiracle(0, me().position().x);
  ASSERT_TRUE(SimulateUntil([] { return !TimeScaleManager::isStopGround; }));
  EXPECT_GT(me().data->curHp, wounded);
  // The fight now runs by itself until it is over or the next lesson stops the ground again.
  ASSERT_TRUE(SimulateUntil([] { return env().gameState == GameState::End || TimeScaleManager::isStopGround; }, 90));
  EXPECT_TRUE(me().isAlive());
}

TEST_F(LessonTest, TheStoneMustBeDroppedBehindTheFighterWhoThenThrowsIt) {
  Enter(TUTO_MIRACLE_3);
  ASSERT_TRUE(Listen());
  DropMiracle(1, EmptyPlace(1));
  ASSERT_TRUE(Listen()) << "the wrong side is explained";
  EXPECT_TRUE(IsCurrentStep(TUTO_MIRACLE_3));

  DropMiracle(1, EmptyPlace(-1));
  ASSERT_TRUE(SimulateUntil([] { return IsCurrentStep(TUTO_MIRACLE_4); }));
  ASSERT_TRUE(Listen()) << "the throw is praised";
  EXPECT_TRUE(IsCurrentStep(TUTO_LEVELUP));
  EXPECT_FALSE(TimeScaleManager::isStopGround);
}

TEST_F(LessonTest, ALostLessonIsFoughtAgain) {
  Enter(TUTO_LEVELUP);
  Kill(me());
  ASSERT_TRUE(Listen());
  ASSERT_TRUE(SimulateUntil([] { return env().gameState == GameState::Play; }));
  EXPECT_TRUE(me().isAlive());
  // The lost fight must not be credited to the foe when it is repeated.
  EXPECT_EQ(foe().data->winCount, 0);
}

}  // namespace
}  // namespace pomble
