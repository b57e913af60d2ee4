#include "ArenaTest.h"
#include "game/arena/DamageEffect.h"
#include "game/arena/HudMotion.h"
#include "game/arena/ItemFighterHP.h"
#include "game/arena/ItemTalkbox.h"
#include "game/arena/Nameplates.h"
#include "game/arena/PanelIngameRule.h"
#include "game/battle/DamageNumber.h"
#include "game/battle/RootSystem.h"
#include "game/battle/Systems.h"
#include "game/core/CameraController.h"
#include "game/data/Data_League.h"
#include "game/state/UserAreaStageData.h"

namespace pomble {
namespace {

class HudTest : public ArenaTest {
 protected:
  /// Enough buffs, each with an icon, to make the row of badges wider than the name and the health bar.
  static void GiveIcons(UnitFighter& unit) {
    int icon = 1;
    for (const BuffType type :
         {BuffType::AtkPower, BuffType::AtkRate, BuffType::CriPower, BuffType::ThrowPower, BuffType::LifeSteal})
      Give(unit, type, 0)->data->IconID = icon++;
  }
};

Rect OnScreen(const Node& node, const Rect& local) {
  const Vec2 a = LocalToScreen(node, local.min), b = LocalToScreen(node, local.max);
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

/// Where a fighter's bar prints its name with its stars and buffs, and its health, on the screen.
std::pair<Rect, Rect> Printed(const ItemFighterHP& bar) {
  const auto name = bar.node().Find("txtName");
  Rect plate = OnScreen(*name, name->Get<Text>()->drawnRect());
  for (const auto badge : {"starSockets", "starImages", "buffImages"}) {
    for (const auto& node : bar.node().FindAll(badge)) {
      if (node->isActive()) plate = plate.Enclosing(OnScreen(*node, node->rect()));
    }
  }
  const Node& track = bar.node().Find("trnSlider")->GetInChildren<Image>()->node();
  return {plate, OnScreen(track, track.rect())};
}

/// Whether anything of one fighter's bar, its name with its stars and buffs or its health, is drawn over the other's.
bool BarsClash(const ItemFighterHP& one, const ItemFighterHP& other) {
  const auto [plate, health] = Printed(one);
  const auto [otherPlate, otherHealth] = Printed(other);
  return plate.Overlaps(otherPlate) || health.Overlaps(otherHealth) || plate.Overlaps(otherHealth) ||
         health.Overlaps(otherPlate);
}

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
    SpreadNameplates(plates, -8, 8);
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

TEST_F(HudTest, NothingOfOneFightersBarIsPrintedOverAnothersAsTheyPass) {
  Stage();
  for (float apart = 3; apart > -3; apart -= 0.1f) {
    foe().node().SetX(me().position().x + apart);
    Frames(1);
    ASSERT_FALSE(BarsClash(*env().hpList[0], *env().hpList[1])) << apart;
  }
}

TEST_F(HudTest, APlateMakesRoomForNewBuffsAtOnce) {
  Stage({.fighters = {Plain(), Plain()}}, 0.3f);
  Simulate(1);
  GiveIcons(me());
  Frames(1);
  EXPECT_FALSE(BarsClash(*env().hpList[0], *env().hpList[1]));
}

TEST_F(HudTest, AHealthBarStaysWholeOnScreenAtEitherEdgeAndOverItsFighterWhereItFits) {
  Stage();
  // The plate under the bar, which keeps clear of the edge, is then wider than the bar.
  GiveIcons(me());
  const Node& track = env().hpList[0]->node().Find("trnSlider")->GetInChildren<Image>()->node();
  const float barWidth = OnScreen(track, track.rect()).size().x * Camera::main().viewWidth / Screen::size().x;
  for (const float side : {-1.0f, 1.0f}) {
    // At the edge, and where there is room for the bar but not for the plate.
    for (const float inset : {0.0f, 0.75f * barWidth}) {
      me().node().SetX(side * (Camera::main().viewWidth / 2 - inset));
      Simulate(0.5f);
      const Rect bar = OnScreen(track, track.rect());
      EXPECT_TRUE(bar.min.x >= 0 && bar.max.x <= Screen::size().x) << side << ": " << bar.min.x << ".." << bar.max.x;
      if (inset > 0) EXPECT_NEAR(bar.center().x, LocalToScreen(me().node()).x, 1) << side;
    }
  }
}

TEST_F(HudTest, PlatesCrowdedAtAnEdgeStayWholeOnScreenWhenTheCameraLeansTheOtherWay) {
  Stage({.fighters = {Plain(), Plain(), Plain()}});
  // Two at one edge push their plates against it, and the third, at the other edge, draws the camera off the middle.
  for (const auto& [slot, x] : {std::pair{1, -7.0f}, {2, -5.9f}, {3, 8.0f}}) {
    GiveIcons(fighter(slot));
    fighter(slot).node().SetX(x);
  }
  Simulate(1);
  ASSERT_GT(CameraController::instance->camPos().x, 0);
  for (const auto& bar : env().hpList) {
    const auto [plate, health] = Printed(*bar);
    for (const Rect& printed : {plate, health})
      EXPECT_TRUE(printed.min.x >= 0 && printed.max.x <= Screen::size().x) << printed.min.x << ".." << printed.max.x;
  }
}

TEST_F(HudTest, BarsRedrawnWhileTheFightStandsStillStayApart) {
  Stage({.fighters = {Plain(), Plain()}}, 0.3f);
  Simulate(1);
  RootSystem::instance->isEnable = false;
  // Pushed while the fight stands still, and then fed, which redraws the bars at once.
  foe().node().SetX(me().position().x);
  Frames(1);
  SystemFighterUnit::RefreshBars();
  EXPECT_FALSE(BarsClash(*env().hpList[0], *env().hpList[1]));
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

TEST(StackClearTest, RisesOverWhatIsInTheWayAndNoFurther) {
  const std::vector<Rect> taken{{{-20, -10}, {20, 10}}, {{-20, 12}, {20, 40}}, {{100, -10}, {140, 10}}};
  const struct {
    Vec2 wish, place;
  } cases[] = {
      {{0, 0}, {0, 52}},       // Over both of the stack.
      {{60, 0}, {60, 0}},      // Between two, clear of each.
      {{110, 30}, {110, 30}},  // Above one already.
      {{120, 5}, {120, 22}},   // Over the one that it touches.
      {{76, 0}, {76, 22}},     // Over the one too close beside it to read apart.
  };
  for (auto [wish, place] : cases) {
    const Vec2 got = StackClear(wish, {30, 20}, taken, {10, 2});
    EXPECT_NEAR(got.x, place.x, 1e-3f) << wish.x << "," << wish.y;
    EXPECT_NEAR(got.y, place.y, 1e-3f) << wish.x << "," << wish.y;
  }
}

TEST_F(HudTest, NumbersOfFightersWhoStandCloseDoNotRunTogether) {
  const auto boxOf = [](UIEffect_Damage& number) {
    Text& text = *number.node().Find("text")->Get<Text>();
    // As drawn now, swollen or shrunk by its pop.
    const Vec2 half = Vec2{text.preferredWidth(), text.fontSize} * text.node().scale() * number.node().scale() / 2;
    return Rect{number.node().anchoredPosition() - half, number.node().anchoredPosition() + half};
  };
  Stage();
  // Hits that land together on one spot, and on two spots so near that their numbers would all but touch.
  for (const float apart : {0.0f, 70.0f, 84.0f}) {
    const auto spot = [&](int i) { return Vec2{static_cast<float>(i % 2) * apart / CanvasUnitsPerWorldUnit(), 0}; };
    for (int i = 0; i < 6; ++i) DamageEffect::Show(spot(i), 890 + i, DamageType::Damage);
    DamageEffect::Show(spot(0), 1234, DamageType::Critical);
    ASSERT_EQ(Showing<UIEffect_Damage>().size(), 7u);
    // Until the first of them fades.
    for (float seconds = 0; seconds < 0.3f; seconds += 0.05f) {
      const auto numbers = Showing<UIEffect_Damage>();
      for (size_t i = 0; i < numbers.size(); ++i)
        for (size_t j = i + 1; j < numbers.size(); ++j) {
          const Rect a = boxOf(*numbers[i]), b = boxOf(*numbers[j]);
          // Side by side, two numbers need a space between them not to read as one.
          constexpr float kSpace = 8;
          EXPECT_TRUE(a.max.x + kSpace <= b.min.x || b.max.x + kSpace <= a.min.x || a.max.y <= b.min.y ||
                      b.max.y <= a.min.y)
              << i << " and " << j << " at " << seconds << " s, " << apart << " apart";
        }
      Simulate(0.05f);
    }
    Simulate(1);
  }
}

TEST_F(HudTest, ACastBubbleStaysWholeOnScreenOverALeap) {
  Stage();
  const auto viewLow = [] { return Camera::main().ViewportToWorld({0, 0}); };
  const auto viewHigh = [] { return Camera::main().ViewportToWorld({1, 1}); };
  ItemTalkbox& box = *me().talkbox;
  const auto bubble = box.node().Find("bubble");
  for (const Vec2 spot : {Vec2{0, viewHigh().y - 0.3f}, Vec2{viewLow().x + 0.1f, viewHigh().y - 0.6f}}) {
    box.Show_UseSkill(1, 2);
    for (int frame = 0; frame < 30; ++frame) {
      me().node().SetPosition(spot);
      Frames(1);
      const Rect rect = bubble->rect();
      Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
      for (const Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
        const Vec2 point = bubble->ToWorld(corner);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
      }
      ASSERT_TRUE(low.x >= viewLow().x && high.x <= viewHigh().x && high.y <= viewHigh().y) << frame;
    }
  }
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
