/*
 * Plays pointer events against the item slots of a staged battle and checks what each sequence
 * does to the aim, the time scale, the selected slot and the items that land. The fixture starts a
 * test with two filled slots whose cooldowns have been cleared. The selected slot and the exit
 * callback are statics that outlive a battle, so one test checks that staging anew clears them.
 * The last test drives the ghost's panel directly, without a pointer.
 */
#include "ArenaTest.h"
#include "game/arena/ItemIngameSlot.h"
#include "game/arena/ItemIngameSlotGroup.h"
#include "game/arena/PanelGhostItem.h"
#include "game/battle/InDataGhost.h"
#include "game/battle/UnitItem.h"
#include "game/data/Data_ItemLevel.h"

namespace pomble {
namespace {

using enum InputEvent::Kind;

constexpr int kApple = 7;
constexpr int kStone = 1;
constexpr Vec2 kInArena{240, 400};

class MiracleSlotTest : public ArenaTest {
 protected:
  MiracleSlotTest() {
    Stage({.fighters = {Plain(), Plain()}, .miracles = {kApple, kStone}});
    for (const auto& each : env().slotList) each->ResetCooltime();
    Simulate(0.6f);
  }

  static ItemIngameSlot& slot(int index = 0) { return *env().slotList.at(index); }
  static bool isAiming() { return Shows("panelItem/aim") && TimeScaleManager::ItemTimeScale() < 1; }
  static bool isAtEase() { return !Shows("panelItem/aim") && TimeScaleManager::ItemTimeScale() == 1; }

  void BeginAim() {
    Point(PointerDown, CenterOf(slot()));
    Point(PointerMove, kInArena);
  }
};

TEST_F(MiracleSlotTest, DraggedOutItSlowsTimeDropsUnderTheFingerAndRefills) {
  BeginAim();
  EXPECT_TRUE(isAiming());
  Point(PointerUp, kInArena);
  EXPECT_TRUE(isAtEase());
  EXPECT_FALSE(ItemIngameSlot::selectSlot);
  ASSERT_TRUE(SimulateUntil([] { return !env().unitItemList.empty(); }, 2));
  EXPECT_NEAR(env().unitItemList.front()->node().position().x, -5, 0.5f);

  // The slot is still cooling from the first drop, so this second drag must add nothing: one item
  // kind with a count of 1.
  Drag(CenterOf(slot()), kInArena);
  EXPECT_EQ(SceneIngame::instance->IngameStats().itemUseCounts.size(), 1u);
  EXPECT_EQ(SceneIngame::instance->IngameStats().itemUseCounts.begin()->second, 1) << "a cooling slot gives nothing";
  const float cooldown = slot().userItemData->levelData()->CoolTime;
  // The cooldown has been running since the drop, and waiting for the item may have used up to 2
  // seconds of it. So the slot must stay unusable for the cooldown less 2.5 seconds and become
  // usable within 3 more.
  EXPECT_FALSE(SimulateUntil([] { return slot().IsUsable(); }, cooldown - 2.5f));
  EXPECT_TRUE(SimulateUntil([] { return slot().IsUsable(); }, 3));
}

TEST_F(MiracleSlotTest, DraggedBackItIsKept) {
  BeginAim();
  // The pointer returns to a different slot from the one it left, so coming back over the slots is
  // enough to call off the aim.
  Point(PointerMove, CenterOf(slot(3)));
  EXPECT_TRUE(isAtEase());
  Point(PointerUp, CenterOf(slot(3)));
  EXPECT_TRUE(isAtEase());
  EXPECT_TRUE(slot().IsUsable());
  EXPECT_FALSE(ItemIngameSlot::selectSlot);
}

TEST_F(MiracleSlotTest, ATapSelectsAndAPressInTheArenaAims) {
  Tap(slot(0));
  Tap(slot(4));
  EXPECT_TRUE(ItemIngameSlot::selectSlot == &slot(0)) << "an empty slot takes no touch";
  Tap(slot(1));
  EXPECT_TRUE(isAtEase());
  EXPECT_FALSE(slot(0).node().Find("goSelectLight")->isActive());
  Point(PointerDown, kInArena);
  EXPECT_TRUE(isAiming());
  // Tapping slot 1 moved the selection off slot 0, so this release spends slot 1 alone.
  Point(PointerUp, kInArena);
  EXPECT_TRUE(slot(0).IsUsable());
  EXPECT_FALSE(slot(1).IsUsable());
}

TEST_F(MiracleSlotTest, AnAimReleasedWhilePausedIsCancelled) {
  BeginAim();
  SceneIngame::instance->Pause();
  Point(PointerUp, kInArena);
  SceneIngame::instance->Resume();
  EXPECT_TRUE(isAtEase());
  EXPECT_TRUE(slot().IsUsable());
}

TEST_F(MiracleSlotTest, TheNextBattleInheritsNoSelection) {
  Tap(slot());
  // Proves that the callback was set before staging; otherwise the last check could pass on one
  // that never existed.
  ASSERT_TRUE(ItemIngameSlotGroup::OnPointerExitCallback);
  Stage();
  EXPECT_FALSE(ItemIngameSlot::selectSlot);
  EXPECT_FALSE(ItemIngameSlotGroup::OnPointerExitCallback);
}

TEST_F(ArenaTest, TheGhostAimsForItsDelayAndACancelledAimDropsNothing) {
  Stage({.fighters = {Plain(), Plain()}, .hasGhost = true});
  env().ghostData->isPlayAI = false;
  // Equal bounds fix the delay at 1 second, so at 0.9 the aim still shows and Cancel comes just
  // before the drop.
  env().ghostData->miracleDelayMin = env().ghostData->miracleDelayMax = 1;
  PanelGhostItem& panel = *SceneIngame::instance->panelGhostItem;
  const auto item = env().ghostData->GetCurrentUseItem();

  panel.ShowItem(item, nullptr, {-5, 0});
  Simulate(0.9f);
  EXPECT_TRUE(panel.itemEffect());
  panel.Cancel();
  EXPECT_FALSE(SimulateUntil([] { return !env().unitItemList.empty(); }, 2));

  panel.ShowItem(item, nullptr, {-5, 0});
  ASSERT_TRUE(SimulateUntil([] { return !env().unitItemList.empty(); }, 3));
  EXPECT_NEAR(env().unitItemList.front()->node().position().x, -5, 0.5f);
  EXPECT_TRUE(SimulateUntil([&] { return !panel.itemEffect() && !Shows("panelGhostItem/aim"); }, 1));
}

}  // namespace
}  // namespace pomble
