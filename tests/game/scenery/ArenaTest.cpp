/*
 * Loads arena prefabs and checks their scenery: that they carry enough layers and crowd lines,
 * that the blur turns back from where it stands, and that a layer eases after the view. Simulated
 * time moves only when a test asks for it, so the expected values follow from the seconds passed
 * to Simulate.
 */
#include <algorithm>

#include "game/arena/scenery/ArenaBase.h"
#include "game/core/TimeScaleManager.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

class ArenaTest : public ShellTest {
 protected:
  static Ref<ArenaBase> Load(const std::string& name) { return Instantiate<ArenaBase>("Prefabs/Arena/" + name); }
};

TEST_F(ArenaTest, EveryArenaLoadsWithItsLayersAndSeats) {
  for (const auto& [prefix, count] : {std::pair{"Arena_", 5}, {"MasterArena_", 5}, {"Arena_PvP", 6}}) {
    for (int id = 1; id <= count; ++id) {
      const std::string name = prefix + std::to_string(id);
      const auto arena = Load(name);
      Simulate(0.1f);
      EXPECT_GE(arena->layerList.size(), 5u) << name;
      EXPECT_GE(arena->crowdLineList.size(), 3u) << name;
      EXPECT_LT(arena->frontCrowdPos, std::ranges::min(arena->crowdLineList)) << name;
      arena->SetActive(false);
    }
  }
}

TEST_F(ArenaTest, BlurReversesWithoutAJumpEvenWhilePaused) {
  const auto arena = Load("Arena_PvP1");
  const auto blur = arena->node().Find("goBlur")->Get<Blur>();
  TimeScaleManager::SetTimeScale(0);
  arena->SetBlur(true, 0.4f, 3, 3);
  Simulate(0.2f);
  const float halfWay = blur->radius.x;
  EXPECT_NEAR(blur->color.r, 0.75f, 0.05f);

  arena->SetBlur(false, 0.4f, 0, 0);
  Simulate(0.05f);
  EXPECT_LT(blur->radius.x, halfWay);
  // The two bounds catch a jump either way: starting over from full radius would read above
  // halfWay, and dropping to 0 would fall below 80 percent of it.
  EXPECT_GT(blur->radius.x, halfWay * 0.8f);
  Simulate(0.45f);
  EXPECT_FALSE(blur->node().isActive());
  EXPECT_EQ(blur->color, kWhite);
  // The time scale is static and would stay at 0 for later tests.
  TimeScaleManager::ResetTimeScale();
}

TEST_F(ArenaTest, ALayerEasesAfterTheViewUntilItIsCloseEnough) {
  const auto layer = Load("Arena_PvP1")->layerList.front();
  layer->movementScale = 0.5f;
  layer->SetPos({0.01f, 0});
  EXPECT_EQ(layer->node().localPosition().x, 0);
  layer->SetPos({2, 0});
  EXPECT_FLOAT_EQ(layer->node().localPosition().x, 0.1f);
}

}  // namespace
}  // namespace pomble
