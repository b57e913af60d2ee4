#include "ArenaTest.h"
#include "game/arena/DamageEffect.h"
#include "game/arena/HudMotion.h"
#include "game/arena/ItemFighterHP.h"
#include "game/arena/ItemTalkbox.h"
#include "game/arena/Nameplates.h"
#include "game/arena/PanelIngameRule.h"
#include "game/data/Data_League.h"
#include "game/state/UserAreaStageData.h"

namespace pomble {
namespace {

using HudTest = ArenaTest;

TEST_F(HudTest, TheFirstTapSkipsTheClashAndTheSecondStarts) {
  BattleSetup{.hasGhost = true, .isTierUp = true}.Open(*engine);
  SceneIngame::instance->EnterLeague();
  Frames(2);
  Tap(Find("panelReadyGo/btnStart"));
  EXPECT_EQ(env().gameState, GameState::Ready);
  EXPECT_TRUE(Shows("txtEnemy") && Shows("rtTierUp"));
  EXPECT_EQ(TextAt("rtLeagueTitleGroup/txtTitle"), ModuleText::GetAreaName(1));
  Tap(Find("panelReadyGo/btnStart"));
  EXPECT_EQ(env().gameState, GameState::Play);
}

TEST_F(HudTest, TheRulesNameTheHazardAndTheCrowdOnlyWhereTheyApply) {
  const auto linesOf = [](int area, int grade, LeagueStatus status) {
    const int leagueID = Data_League::GetData(area, grade)->LeagueID;
    return PanelIngameRule::RulesOf(UserAreaStageRecord{.LeagueID = leagueID, .Status = static_cast<int>(status)})
        .size();
  };
  EXPECT_EQ(linesOf(1, 1, LeagueStatus::TierUpPlaying), 2u);
  EXPECT_EQ(linesOf(1, 2, LeagueStatus::TierUpPlaying), 3u);
  EXPECT_EQ(linesOf(3, 2, LeagueStatus::Playing), 4u);
  EXPECT_EQ(linesOf(3, 4, LeagueStatus::Playing), 3u);
}

TEST_F(HudTest, BarsLeaveWithTheFallenAndOnlyTheWinnerGetsAStar) {
  Stage({.fighters = {Plain(), Plain()}, .isTierUp = true});
  Kill(foe());
  Frames(2);
  ASSERT_EQ(Showing<ItemFighterHP>().size(), 1u);
  for (const auto& bar : env().hpList) bar->AddStar(me());
  const auto starsOf = [](const ItemFighterHP& bar) {
    return std::ranges::count_if(bar.node().FindAll("starImages"), [](const auto& star) { return star->activeSelf(); });
  };
  EXPECT_EQ(starsOf(*env().hpList[0]), 1);
  EXPECT_EQ(starsOf(*env().hpList[1]), 0);
}

TEST(NameplatesTest, PlatesGiveWayEquallyAndOnlyAsFarAsTheyMust) {
  struct Case {
    std::vector<Nameplate> plates;
    std::vector<float> places;
  };
  const Case cases[] = {
      {{{-3, 2}, {3, 2}}, {-3, 3}},
      {{{0, 2}, {1, 2}, {6, 2}}, {-0.5f, 1.5f, 6}},
      {{{-2, 2}, {0.5f, 2}, {0, 2}}, {-2.5f, -0.5f, 1.5f}},  // The last two, parting, push the first.
      {{{4.5f, 2}, {7, 2}, {7.5f, 1}}, {4, 6, 7.5f}},        // Against the edge of the screen.
  };
  for (auto [plates, places] : cases) {
    SpreadNameplates(plates, 8);
    for (size_t i = 0; i < plates.size(); ++i) EXPECT_NEAR(plates[i].x, places[i], 1e-4f);
  }
}

TEST_F(HudTest, NamesPartWhenFightersMeetAndGoBackUnderThemAfterwards) {
  Stage();
  const auto nameOf = [](int slot) { return env().hpList[slot]->node().Find("txtName"); };
  const float widths = nameOf(0)->Get<Text>()->preferredWidth() + nameOf(1)->Get<Text>()->preferredWidth();
  for (float gap = foe().position().x - me().position().x; gap > 0; gap -= 0.2f) {
    foe().node().SetX(me().position().x + gap);
    Frames(1);
    ASSERT_GT((nameOf(1)->position().x - nameOf(0)->position().x) * CanvasUnitsPerWorldUnit(), widths / 2) << gap;
  }

  foe().node().SetX(me().position().x + 4);
  Simulate(1);
  EXPECT_NEAR(nameOf(1)->position().x, foe().position().x, 0.01f);
}

TEST_F(HudTest, ACastBarHoldsWhileTheWorldIsFrozen) {
  Stage();
  ItemTalkbox& box = *me().talkbox;
  const auto bar = box.node().Find("skillIconFiledImage")->Get<Image>();
  box.Show_UseSkill(1, 2);
  Simulate(1);
  TimeScaleManager::isStopGround = true;
  Simulate(3);
  EXPECT_NEAR(bar->fillAmount, 0.5f, 0.03f);
  TimeScaleManager::isStopGround = false;
  Simulate(2);
  EXPECT_FALSE(box.node().isActive());
}

TEST_F(HudTest, NumbersAreReusedAndStopWithTheFight) {
  Stage();
  for (int wave = 0; wave < 2; ++wave) {
    for (int i = 0; i < 12; ++i) DamageEffect::Show({}, i, DamageType::Critical);
    EXPECT_EQ(Showing<UIEffect_Damage>().size(), 12u);
    Simulate(0.7f);
  }
  EXPECT_EQ(DamageEffect::instance->node().childCount(), 13) << "twelve and their template";
  env().gameState = GameState::End;
  DamageEffect::Show({}, 1, DamageType::Damage);
  EXPECT_TRUE(Showing<UIEffect_Damage>().empty());
}

}  // namespace
}  // namespace pomble
