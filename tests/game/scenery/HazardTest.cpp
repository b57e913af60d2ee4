/*
 * Stages battles in five areas and checks when a hazard comes, whom it reaches and what it leaves
 * on the fighters. Enter sets up the stage and hands back the arena; a test then either waits up
 * to kPatience for the hazard to come by itself or calls it at a chosen spot. The stage is the
 * test parameter, so each test runs once for stage 2 and once for kMasterStage.
 */
#include "game/arena/CrowdController.h"
#include "game/arena/scenery/ArenaFire.h"
#include "game/arena/scenery/ArenaJungle.h"
#include "game/data/Data_Buff.h"
#include "support/BattleTest.h"

namespace pomble {
namespace {

enum Area { kJungle = 1, kWaterfall, kRock, kSnow, kFire };
constexpr int kMasterStage = 4;
/// Longer than any area's quiet time and warning.
constexpr float kPatience = 25;

/// Runs in the league arena and in the master arena of each area.
class HazardTest : public BattleTest, public testing::WithParamInterface<int> {
 protected:
  /// The player's fighter stands at 0, and the other at `foeX`.
  template <class T = HazardArena>
  T& Enter(Area area, float foeX = 5, int stage = GetParam()) {
    // A default argument is evaluated at each call, so leaving out `stage` takes the running
    // test's parameter; the storm test passes 1 to get round it.
    Stage({.areaID = area, .stageID = stage, .fighters = {Plain(), Plain()}}, foeX);
    // Nothing but the hazard may touch them.
    CrowdController::instance->StopGimmickProcess();
    // Looked up by component type, so a test that names ArenaJungle or ArenaFire can reach that
    // area's own calls.
    return *env().arena->node().Get<T>();
  }

  static bool IsShown(std::string_view name) { return env().arena->node().Find(name)->isActive(); }
  static bool IsKnocked(const UnitFighter& unit) { return unit.data->curAction == UnitAction::Knock; }
};

INSTANTIATE_TEST_SUITE_P(Stages, HazardTest, testing::Values(2, kMasterStage));

TEST_P(HazardTest, TheStormSparesTheFirstStageAndElseComesAndGoes) {
  const HazardArena& first = Enter(kJungle, 5, 1);
  EXPECT_FALSE(SimulateUntil([&] { return first.isShow(); }, kPatience));

  Enter(kJungle);
  ASSERT_TRUE(SimulateUntil([] { return IsShown("rainCorver"); }, kPatience));
  EXPECT_TRUE(SimulateUntil([] { return IsShown("trnLightning"); }, 4 * kPatience));
  EXPECT_TRUE(SimulateUntil([] { return !IsShown("rainCorver"); }, kPatience));
}

TEST_P(HazardTest, LightningFloorsAndWakesWhoeverIsNear) {
  auto& jungle = Enter<ArenaJungle>(kJungle, 3);
  Give(me(), BuffType::Sleep, 0, 60);
  // The strike at 1.4 is 1.4 from the player at 0 and 1.6 from the foe at 3, so its reach has to
  // end between the two.
  jungle.Lightning(1.4f);
  ASSERT_TRUE(SimulateUntil([] { return IsKnocked(me()); }, 1));
  EXPECT_FALSE(IsKnocked(foe()));
  Simulate(1.5f);
  // The sleep was given 60 seconds and at most about 2.5 have passed, so it was the strike that
  // ended it.
  EXPECT_FALSE(me().data->HasBuff(BuffType::Sleep));
  EXPECT_TRUE(me().data->HasBuff(Data_Buff::GetData(76)->buffType()));
  EXPECT_FALSE(IsShown("trnLightning"));
  EXPECT_FALSE(IsShown("lightningCover"));
}

TEST_P(HazardTest, TheTorrentSlowsOnlyThoseWhoStandInIt) {
  const HazardArena& arena = Enter(kWaterfall);
  const auto isSoaked = [](const UnitFighter& unit) { return unit.data->HasBuff(BuffType::WaterFall); };
  ASSERT_TRUE(SimulateUntil([&] { return isSoaked(me()); }, kPatience));
  EXPECT_FALSE(isSoaked(foe()));

  Simulate(2);
  // The fighters trade places while the torrent runs: the soaked one leaves for -5 and the dry one
  // steps in at 1. Both changes must show within 0.2 seconds.
  me().node().SetX(-5);
  foe().node().SetX(1);
  Simulate(0.2f);
  EXPECT_FALSE(isSoaked(me()));
  ASSERT_TRUE(isSoaked(foe()));
  // Stepping in late does not shorten the effect: the foe gets the full table duration although
  // the torrent has run for over two seconds.
  EXPECT_EQ(foe().data->GetBuff(BuffType::WaterFall)->duration, Data_Area::GetData(kWaterfall)->Duration);

  ASSERT_TRUE(SimulateUntil([&] { return !arena.isShow(); }, kPatience));
  EXPECT_FALSE(isSoaked(foe()));
}

TEST_P(HazardTest, TheQuakeMissesAFighterInTheAir) {
  const HazardArena& arena = Enter(kRock);
  ASSERT_TRUE(SimulateUntil([&] { return arena.isShow(); }, kPatience));
  // Stops 0.2 seconds short of the end of the cast, so that the jump is still under way when the
  // quake lands.
  Simulate(Data_Area::GetData(kRock)->CastingTime - 0.2f);
  foe().Jump();
  ASSERT_TRUE(SimulateUntil([] { return IsKnocked(me()); }, 0.5f));
  EXPECT_FALSE(IsKnocked(foe()));

  ASSERT_TRUE(SimulateUntil([&] { return !arena.isShow(); }, 2));
  EXPECT_EQ(env().arena->node().Find("trnFloor")->localPosition(), Vec2{});
}

TEST_P(HazardTest, TheSnowStormFreezes) {
  Enter(kSnow);
  const auto isFrozen = [](const auto& unit) { return unit->data->HasBuff(BuffType::Frozen); };
  // One frozen fighter is enough, and the wait is 75 seconds.
  ASSERT_TRUE(SimulateUntil([&] { return std::ranges::any_of(env().unitList, isFrozen); }, 3 * kPatience));
  EXPECT_TRUE(IsShown("gradientRenderer"));
}

TEST_P(HazardTest, NoHazardComesOutsidePlay) {
  const HazardArena& arena = Enter(kSnow);
  env().gameState = GameState::End;
  EXPECT_FALSE(SimulateUntil([&] { return arena.isShow(); }, kPatience));
}

TEST_P(HazardTest, MagmaOpensTwoOrThreeVents) {
  const HazardArena& arena = Enter(kFire);
  ASSERT_TRUE(SimulateUntil([&] { return arena.isShow(); }, kPatience));
  ASSERT_TRUE(SimulateUntil([&] { return !arena.isShow(); }, kPatience));
  int open = 0;
  // Counted after the show has ended, since the vents stay open beyond it. The && yields 0 or 1,
  // so a child without the component or a closed vent adds nothing.
  for (const auto& child : arena.node().children()) open += child->Get<GimmickMagamaExp>() && child->isActive();
  EXPECT_TRUE(open == 2 || open == 3) << open;
}

TEST_P(HazardTest, AnEruptionFloorsTheNearAndItsLavaBurnsFartherOut) {
  auto& fire = Enter<ArenaFire>(kFire, 2);
  fire.MagmaExp(0.5f);
  // Together with the next wait this pins the blow to between 2.9 and 3.2 seconds after the call.
  EXPECT_FALSE(SimulateUntil([] { return IsKnocked(me()); }, 2.9f));
  ASSERT_TRUE(SimulateUntil([] { return IsKnocked(me()); }, 0.3f));
  EXPECT_FLOAT_EQ(me().data->GetBuff(BuffType::Burn)->buffValue, me().data->Hp * 0.02f);
  EXPECT_FALSE(foe().data->HasBuff(BuffType::Burn));

  // From 0.5 the foe at 2 is 1.5 away: too far for the blast, yet reached by the lava within a
  // second.
  ASSERT_TRUE(SimulateUntil([] { return foe().data->HasBuff(BuffType::Burn); }, 1));
  EXPECT_FALSE(IsKnocked(foe()));
  EXPECT_TRUE(SimulateUntil([] { return !IsShown("magmaList"); }, 7));
  // Standing in it all the while hurts, but does not kill.
  EXPECT_GT(HpLost(foe()), foe().data->Hp * 0.1f);
  EXPECT_LT(HpLost(foe()), foe().data->Hp * 0.4f);
}

}  // namespace
}  // namespace pomble
