/*
 * Builds single widgets from short XML texts on the test canvas, acts on them with pointer input,
 * direct calls and passing frames, and checks what they then show or report. Callbacks hung on a
 * widget write to locals of the test or to the fixture's click counter. What changes over time
 * shows only after Frames or Simulate has run, so the order of act, wait and check matters.
 */
#include <fstream>
#include <sstream>

#include "game/ui/Countdown.h"
#include "game/ui/HudObject.h"
#include "game/ui/ResourceGainEffect.h"
#include "game/ui/SUIButton.h"
#include "game/ui/SUISlider.h"
#include "game/ui/TouchBouncer.h"
#include "game/ui/UIFlowText.h"
#include "game/ui/UIGaugeBar.h"
#include "game/ui/UINumberText.h"
#include "game/ui/UIProgressBar.h"
#include "game/ui/UIScrollBar.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

class WidgetTest : public ShellTest {
 protected:
  template <class T>
  Ref<T> Make(std::string_view xml) {
    return InstantiateText(xml, canvas())->Get<T>();
  }
  static float WidthOf(NodeArg widget, std::string_view part) { return widget->Find(part)->size().x; }

  // GoogleTest makes a new fixture for each test, so the count starts at 0 every time.
  int clicks = 0;
};

TEST_F(WidgetTest, EveryTemplateBuildsAndItsTextsFitInEveryLanguage) {
  std::stringstream layout;
  // The path is relative, so the test must run from the folder that holds tests/.
  layout << std::ifstream("tests/game/ui/KitSample.xml").rdbuf();
  const auto sample = InstantiateText(layout.str(), canvas());
  for (const Country country : {Country::KR, Country::US, Country::JP, Country::CHS, Country::CHT}) {
    ModuleText::ChangeCountry(country);
    // The same sample is kept through all languages, and a frame passes after each change before
    // its texts are measured.
    Frames(1);
    for (const auto& text : sample->GetAllInChildren<Text>(false)) EXPECT_FALSE(text->Overflows()) << text->text();
  }
}

TEST_F(WidgetTest, AButtonActsOnTheClickOrOnThePressAndNotWhileOff) {
  const auto button = Make<SUIButton>("<FatButton/>");
  button->onClick = Counting(clicks);
  // With actionDown off the click counts at the release; with it on it counts at the press, and
  // the release must not add a second one.
  for (const bool actionDown : {false, true}) {
    clicks = 0;
    button->actionDown = actionDown;
    Point(InputEvent::Kind::PointerDown, CenterOf(button));
    EXPECT_EQ(clicks, actionDown ? 1 : 0);
    Point(InputEvent::Kind::PointerUp, CenterOf(button));
    EXPECT_EQ(clicks, 1);
  }
  // The count is still 1 from the last round, and neither a tap nor a direct Click may raise it.
  button->enableButton = false;
  Tap(button);
  button->Click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AHeldButtonReportsPressAndReleaseAndABouncerComesBackToItsOwnSize) {
  const auto button = Make<SUIButtonDownUp>(R"(<Image with="SUIButtonDownUp" sprite="white" size="100 100"/>)");
  int releases = 0;
  button->onClickDown = Counting(clicks);
  button->onClickUp = Counting(releases);
  Point(InputEvent::Kind::PointerDown, CenterOf(button));
  EXPECT_EQ(std::pair(clicks, releases), std::pair(1, 0));
  // The release comes at a default point and not at the button's centre, and must still be
  // reported to the button that was pressed.
  Point(InputEvent::Kind::PointerUp, {});
  EXPECT_EQ(std::pair(clicks, releases), std::pair(1, 1));

  // The resting scale is 2, so a bounce that ended at a plain 1 would fail.
  const auto bouncer =
      Make<TouchBouncer>(R"(<Image with="TouchBouncer" sprite="white" touch="true" size="100 100" scale="2"/>)");
  Tap(bouncer);
  // The second tap lands while the first bounce is still running. If the bouncer took its size at
  // that moment for its own, it would not come back to exactly 2.
  Tap(bouncer);
  EXPECT_NE(bouncer->node().scale().x, 2);
  Simulate(0.6f);
  EXPECT_FLOAT_EQ(bouncer->node().scale().x, 2);
}

TEST_F(WidgetTest, AHudObjectFollowsItsTargetAndHidesWithIt) {
  const auto hud = Make<HudObject>(R"(<Node with="HudObject" offset="0 1"/>)");
  hud->targetTrans = Node::Create("fighter");
  hud->targetTrans->SetPosition({3, -1});
  Frames(1);
  // The target at (3, -1) plus the offset (0, 1) gives (3, 0).
  EXPECT_LT(Distance(hud->node().position(), {3, 0}), 0.001f);
  hud->targetTrans->SetActive(false);
  Frames(1);
  EXPECT_FALSE(hud->node().activeSelf());
}

TEST_F(WidgetTest, TabsAndToggles) {
  const auto tab = Make<SUITab>(R"(<Tab pos="200 0"/>)");
  const Sprite off = tab->node().Get<Image>()->sprite;
  tab->onClick = Counting(clicks);
  tab->Select();
  // A selected tab ignores this tap, so only the one after Deselect is counted.
  Tap(tab);
  tab->Deselect();
  Tap(tab);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tab->node().Get<Image>()->sprite, off);

  std::vector<bool> reports;
  const auto toggle = Make<SUIToggle>("<Toggle/>");
  toggle->onValueChange = Unowned([&](bool isOn) { reports.push_back(isOn); });
  // Setting the toggle from code reports nothing. The tap then turns it off, which is the single
  // report.
  toggle->SetToggle(true);
  Tap(toggle);
  EXPECT_EQ(reports, std::vector{false});
  EXPECT_FALSE(toggle->node().Find("checkObj")->isActive());
}

TEST_F(WidgetTest, ADragSliderReportsOnlyWhereItWasLetGo) {
  const auto slider = Make<SUIDragSlider>(R"(<SliderBar with="SUIDragSlider"/>)");
  std::vector<float> reports;
  slider->onChangeValue = Unowned([&](float value) { reports.push_back(value); });
  Drag(CenterOf(slider), CenterOf(slider) + Vec2{300, 0});
  // The drag yields one report for its end, and none for the points on the way.
  EXPECT_EQ(reports, std::vector{1.0f});
}

TEST_F(WidgetTest, AFillGrowsFromItsSideWithoutMoving) {
  const auto fill = Make<SUISlider>(R"(<SUISlider size="200 20"/>)");
  // Adding the node's position to both edges of its rect gives the span in the parent's space,
  // however position and pivot share the work.
  const auto span = [&] {
    const float x = fill->node().localPosition().x;
    return std::pair(x + fill->node().rect().min.x, x + fill->node().rect().max.x);
  };
  fill->SetValue(0.25f);
  // The full fill reaches from -100 to 100, so a quarter is 50 wide and keeps the left edge. From
  // the other side it keeps the right edge, at the same value.
  EXPECT_EQ(span(), std::pair(-100.0f, -50.0f));
  fill->SetDirection(SUISlider::Direction::RightToLeft);
  EXPECT_EQ(span(), std::pair(50.0f, 100.0f));
}

TEST_F(WidgetTest, ANumberCountsAFifthOfTheWayEachFrame) {
  const auto counter = Make<UINumberText>("<Counter/>");
  const auto count = [&](int from, int to) {
    counter->SetNumberText(from);
    counter->UpdateInfo(to);
    // The first number is read before any frame has passed, so UpdateInfo itself must take the
    // first step.
    std::vector shown{counter->currentNumber()};
    for (int i = 0; i < 30; ++i, Frames(1)) {
      // Only changes are noted, so the number it rests on appears once.
      if (counter->currentNumber() != shown.back()) shown.push_back(counter->currentNumber());
    }
    return shown;
  };
  // A step is a fifth of what is left, cut to a whole number but at least 1: 100 / 5 gives 20, 80
  // / 5 gives 36, 64 / 5 is cut to 12 and gives 48. From 96 on a fifth is below 1, and the least
  // step still brings the count to its end.
  EXPECT_EQ(count(0, 100),
            (std::vector{20, 36, 48, 58, 66, 72, 77, 81, 84, 87, 89, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100}));
  EXPECT_EQ(count(100, 0), (std::vector{80, 64, 52, 42, 34, 28, 23, 19, 16, 13, 11, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(count(5, 3), (std::vector{4, 3}));
}

TEST_F(WidgetTest, AStepBarReportsTheFingerButFillsWholeStepsUpToItsLimit) {
  const auto bar = Make<UIProgressBar>(R"(<StepBar size="408 48" pos="150 0" maxCount="10" limitCount="4"/>)");
  float reported = 0;
  bar->onChange = Unowned([&](float steps) { reported = steps; });
  bar->Init();
  Drag(CenterOf(bar), CenterOf(bar) + Vec2{92, 0});
  Simulate(0.2f);
  // A step is 40 units wide, so 92 units right of the middle is 5 + 2.3 steps. The report is
  // neither rounded nor held to the limit.
  EXPECT_NEAR(reported, 7.3f, 0.01f);
  // The fill stops at the limit, 4 steps of 40.
  EXPECT_FLOAT_EQ(WidthOf(bar, "fill"), 160);
  // A quarter of 10 is 2.5 steps, of which the fill shows the 2 whole ones.
  bar->SetValue(0.25f);
  Simulate(0.2f);
  EXPECT_FLOAT_EQ(WidthOf(bar, "fill"), 80);
}

TEST_F(WidgetTest, GaugesAndScrollBarsStayWithinTheirTracks) {
  const auto gauge = Make<UIGaugeBar>(R"(<Gauge size="108 30"/>)");
  // The full bar is 100 wide. A value over the maximum fills it and no more, and a maximum of 0
  // leaves it empty.
  for (const auto [value, maximum, width] : {std::tuple{1, 4, 25}, {7, 5, 100}, {3, 0, 0}}) {
    gauge->SetGauge(value, maximum);
    EXPECT_EQ(WidthOf(gauge, "fillBar"), width);
  }

  const auto bar = Make<UIScrollBar>(R"(<ScrollBar size="12 400"/>)");
  bar->Init(0.5f);
  bar->OnValueChanged({0, -0.3f});
  // A value below 0 counts as 0, so the head stops half the track down and does not leave it.
  EXPECT_EQ(bar->node().Find("head")->anchoredPosition().y, -200);
  // Above 1 the bar hides itself.
  bar->Init(1.4f);
  EXPECT_FALSE(bar->node().isActive());
}

TEST_F(WidgetTest, OnlyATextTooLongForItsWindowAtItsSmallestSizeRunsAndItShowsItsBeginningFirst) {
  const auto marquee = Make<UIFlowText>("<Marquee/>");
  const Node& label = marquee->text->node();
  marquee->SetText("A line that is far too long for its little window");
  const float start = label.anchoredPosition().x;
  // The label's left edge lies on the window's left edge, so reading starts at the first letter.
  EXPECT_NEAR(start - label.size().x / 2, -marquee->node().size().x / 2, 0.01f);
  Simulate(2);
  EXPECT_NEAR(label.anchoredPosition().x, start - 75, 3);

  // The second is too long at full size, and fits shrunk.
  for (const std::string_view fits : {"Short", "Rather long at full size"}) {
    marquee->SetText(std::string(fits));
    Simulate(2);
    EXPECT_EQ(label.anchoredPosition().x, 0) << fits;
    EXPECT_FALSE(marquee->text->Overflows()) << fits;
  }
  // This still concerns the last text of the loop. It shows that the text fitted by shrinking and
  // not because it was short.
  EXPECT_GT(marquee->text->preferredWidth(), marquee->node().size().x);
}

TEST_F(WidgetTest, ACountdownKeepsTimeWhileHiddenAndEndsOnce) {
  Clock::UseVirtual(Clock::Now());
  const auto timer = Make<Countdown>("<Timer/>");
  const auto label = timer->node().Get<Text>();
  int ends = 0;
  timer->Start(3725, Counting(ends));
  // 3725 is 1 * 3600 + 2 * 60 + 5.
  EXPECT_EQ(label->text(), "01:02:05");
  timer->SetActive(false);
  Clock::Advance(std::chrono::seconds(3720));
  timer->SetActive(true);
  Simulate(0.5f);
  // After 3720.5 seconds 4.5 are left, and a second that has begun is shown in full.
  EXPECT_EQ(label->text(), "00:00:05");
  // This runs well past the end, so that a second call would be noticed.
  Simulate(7);
  EXPECT_EQ(ends, 1);
}

TEST_F(WidgetTest, EveryRewardIconLandsAndANewBurstCutsTheLastOneShort) {
  EXPECT_EQ(ResourceGainEffect::IconCount(RewardType::Coin, 0), 1);
  EXPECT_EQ(ResourceGainEffect::IconCount(RewardType::Coin, 500), 3);
  EXPECT_EQ(ResourceGainEffect::IconCount(RewardType::Gem, 1), 3);

  const auto effect = Make<ResourceGainEffect>("<GainEffect/>");
  int landed = 0;
  ResourceGainEffect::onLanded.Add({effect, [&](RewardType) { ++landed; }});
  // Show2 is static and takes no effect, so one must have been built before. The second call
  // follows before a frame has passed.
  for (int i = 0; i < 2; ++i) ResourceGainEffect::Show2({0, 0}, {500, 300}, RewardType::Coin, 20'000);
  Simulate(4);
  // Two equal bursts played to the end would give an even number, so 55 also shows that the first
  // was cut short.
  EXPECT_EQ(landed, 55);
  EXPECT_TRUE(effect->node().GetAllInChildren<Image>(false).empty());
}

}  // namespace
}  // namespace pomble
