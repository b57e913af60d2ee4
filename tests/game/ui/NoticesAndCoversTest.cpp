/*
 * Checks what lies over the other panels: toasts, the notice banner, the busy cover, the black
 * scene cover and the blur. These run on queues and fades, so the tests show something, let
 * simulated time pass and look at the overlay nodes. Watch gathers the texts that appear along the
 * way, while WhileBusy raises the busy cover and returns the function that plays the server's
 * reply.
 */
#include <algorithm>

#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleSceneLoading.h"
#include "game/ui/ModuleToast.h"
#include "game/ui/UIMessageBox.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

class CoverTest : public ShellTest {
 protected:
  /// Every text that shows below `name` at some time within `seconds`, in order of appearance.
  std::vector<std::string> Watch(std::string_view name, float seconds) {
    std::vector<std::string> seen;
    const auto look = [&] {
      for (const auto& label : Overlay(name)->GetAllInChildren<Text>()) {
        if (label->node().isActive() && std::ranges::count(seen, label->text()) == 0) seen.push_back(label->text());
      }
      // Never satisfied, so that SimulateUntil runs for the full time.
      return false;
    };
    SimulateUntil(look, seconds);
    return seen;
  }
};

TEST_F(CoverTest, AFloodOfToastsIsCutShortAndShownInOrder) {
  std::vector<std::string> expected;
  for (int i = 0; i < 25; ++i) {
    ModuleToast::Show(std::to_string(i));
    // Of 25 toasts sent at once the first 22 are taken, and 22, 23 and 24 are dropped for good.
    if (i < 22) expected.push_back(std::to_string(i));
  }
  EXPECT_EQ(Watch("moduleToast", 20), expected);
  EXPECT_TRUE(Watch("moduleToast", 0.1f).empty());

  ModuleToast::Show("dropped");
  ModuleToast::Show("dropped too");
  // Clears the toast on display as well as the one waiting, yet later toasts must still get
  // through.
  ModuleToast::ResetAll();
  ModuleToast::Show("kept");
  EXPECT_EQ(Watch("moduleToast", 4), std::vector<std::string>{"kept"});
}

TEST_F(CoverTest, ToastsShownTogetherRiseAsLinesThatLeaveEachOtherClear) {
  for (const auto* text : {"first", "second", "third"}) ModuleToast::Show(text);
  float closest = std::numeric_limits<float>::max(), height = 0;
  const auto measure = [&] {
    std::vector<float> heights;
    for (const auto& label : Overlay("moduleToast")->GetAllInChildren<Text>(false)) {
      // The label sits in a group, and the group's parent is the line that rises; the group's
      // first child gives the height of the strip.
      const Node& group = *label->node().parent();
      heights.push_back(group.parent()->anchoredPosition().y);
      height = group.child(0).rect().size().y;
    }
    // Once sorted, the closest pair must be neighbours, so comparing each height with the one
    // before it is enough.
    std::ranges::sort(heights);
    for (size_t i = 1; i < heights.size(); ++i) closest = std::min(closest, heights[i] - heights[i - 1]);
    return heights.empty();
  };
  // measure reports that it is done as soon as no toast is showing, so the first ones have to be
  // on screen before it starts.
  Frames(1);
  ASSERT_TRUE(SimulateUntil(measure, 10));
  // A strip may touch the next, within a rounding.
  EXPECT_GE(closest, height - 0.01f);
}

TEST_F(CoverTest, NoticesTakeTurnsOnTheBanner) {
  for (const auto* text : {"a", "b", "c"}) UIMessageBox::ShowAsToast({text, ToastColor::Green, 1});
  // By 2.4 seconds the third notice has not had its turn; by 4 seconds all three are over.
  EXPECT_EQ(Watch("messageBox", 2.4f), (std::vector<std::string>{"a", "b"}));
  Simulate(1.6f);
  EXPECT_FALSE(Overlay("messageBox")->isActive());
}

TEST_F(CoverTest, TheBusyCoverBlocksAtOnceButAQuickReplyNeverShowsIt) {
  int clicks = 0, successes = 0;
  const auto button = InstantiateText("<FatButton/>", canvas())->Get<Button>();
  button->onClick = Counting(clicks);
  const auto reply = WhileBusy(Counting(successes));
  // The cover swallows this tap although it is still fully transparent. Only the tap after the
  // reply reaches the button, hence one click in the end.
  Tap(button);
  Simulate(0.2f);
  EXPECT_EQ(Overlay("moduleLoading")->Get<CanvasGroup>()->alpha, 0);
  reply(ServerState::Success);
  Tap(button);
  EXPECT_EQ(std::pair(clicks, successes), std::pair(1, 1));
}

TEST_F(CoverTest, AFailureIsReportedAndTheCoverLiftedThoughTheCallerIsGone) {
  ServerState reported = ServerState::None;
  ServerHooks::commonFail = Unowned([&](ServerState state) { reported = state; });
  const auto caller = Node::Create("caller");
  // Both callbacks belong to the caller and must not run once it is destroyed. The shared failure
  // hook and the lifting of the cover may not depend on it.
  const Action<> unwanted{caller, [] { ADD_FAILURE(); }};
  const auto reply = WhileBusy(unwanted, unwanted);
  caller->Destroy();
  reply(ServerState::NeedCoin);
  EXPECT_EQ(reported, ServerState::NeedCoin);
  EXPECT_FALSE(ModuleLoading::isShow());
}

TEST_F(CoverTest, ShowingTheBlackCoverCancelsItsFadeOut) {
  int shown = 0;
  ModuleSceneLoading::Show(Counting(shown));
  ModuleSceneLoading::Show(Counting(shown));
  Simulate(0.6f);
  // Two calls to Show, the second while the first is still fading in, run one callback in all.
  EXPECT_EQ(shown, 1);
  ModuleSceneLoading::Hide();
  // Stops partway through the fade-out. If that fade went on after the new Show, the cover would
  // be gone a second later.
  Simulate(0.3f);
  ModuleSceneLoading::Show();
  Simulate(1);
  EXPECT_TRUE(Overlay("moduleSceneLoading")->isActive());
  EXPECT_EQ(Overlay("moduleSceneLoading")->Get<Image>()->alpha(), 1);
}

TEST_F(CoverTest, TheBlurTakesChainedSettingsAndOneTapOnceItIsComplete) {
  TimeScaleManager::SetTimeScale(0);
  const auto panel = InstantiateText("<BlurPanel/>", canvas())->Get<ModuleBlurPanel>();
  const auto blur = panel->node().GetInChildren<Blur>();
  int taps = 0;
  // The duration is set after the blur was started and still has to apply. At 0.3 of 0.5 seconds a
  // tap is ignored, at 0.6 the first one counts and the second does not.
  panel->SetBlurPanel(true, Counting(taps)).SetDuration(0.5f);
  Simulate(0.3f);
  Tap(blur);
  EXPECT_EQ(taps, 0);
  Simulate(0.3f);
  Tap(blur);
  Tap(blur);
  EXPECT_EQ(taps, 1);

  const float full = blur->radius.x;
  panel->SetBlurPanel(false);
  // Seven frames bring the fade-out to about its middle; an eighth of the full radius is allowed
  // either way.
  Frames(7);
  EXPECT_NEAR(blur->radius.x, full / 2, full / 8);
  Simulate(0.2f);
  EXPECT_FALSE(blur->node().isActive());
}

}  // namespace
}  // namespace pomble
