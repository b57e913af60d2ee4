/*
 * Exercises the panel stack of SUIPanel and two dialogs that use it. Show deactivates the panel
 * below, ShowDialog leaves it visible, and Hide hands control back to what lies beneath.
 * DialogCommon is one shared box: settings are chained on it, Open shows it, and the pressed
 * button's callback runs once the box has closed. The tests therefore wait out the opening and the
 * closing before they look.
 */
#include "game/core/ScenarioManager.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/DialogInfo.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

class DialogTest : public ShellTest {
 protected:
  /// A panel that notes each ShowInfo as "+name" and each HideInfo as "-name".
  Ref<SUIPanel> Panel(std::string name) {
    const auto panel = Node::Create(name, canvas())->Add<SUIPanel>();
    panel->OnShowCallback = Unowned([this, name] { calls += "+" + name; });
    panel->OnHideCallback = Unowned([this, name] { calls += "-" + name; });
    return panel;
  }

  void Answer(std::string_view button) {
    // Waits on both sides: first for the box to finish opening, then for it to close, since the
    // callback comes at the end of that.
    Simulate(0.3f);
    Tap(Overlay(button));
    Simulate(0.3f);
  }

  static Ref<DialogCommon> box() { return DialogCommon::instance(); }
  static std::string TextOf(std::string_view name) { return box()->node().Find(name)->Get<Text>()->text(); }

  std::string calls;
  int yes = 0;
  int no = 0;
};

TEST_F(DialogTest, AFullPanelHidesTheOneBelowAndADialogDoesNot) {
  const auto a = Panel("a"), b = Panel("b"), d = Panel("d");
  a->Show();
  b->Show();
  d->ShowDialog();
  EXPECT_FALSE(a->node().isActive());
  EXPECT_TRUE(b->node().isActive());
  d->Hide();
  b->Hide();
  // The two Show calls log nothing. ShowDialog adds -b although b stays visible, hiding d adds
  // -d+b, and hiding b adds -b+a.
  EXPECT_EQ(calls, "-b-d+b-b+a");

  // In the lobby the last panel refuses to go, whereas in PvP the same call empties the stack.
  GameManager::currentScene = SceneType::Lobby;
  a->Hide();
  EXPECT_TRUE(a->isShow() && a->node().isActive());
  GameManager::currentScene = SceneType::PvP;
  a->Hide();
  EXPECT_EQ(SUIPanel::stackCount(), 0);
}

TEST_F(DialogTest, HidingABuriedPanelLeavesTheTopAlone) {
  const auto a = Panel("a"), b = Panel("b"), c = Panel("c");
  for (const auto& panel : {a, b, c}) panel->Show();
  b->Hide();
  // Neither neighbour is notified: c was on top already, and a stays covered by it. The stack
  // closes up, which puts c at index 1.
  EXPECT_EQ(calls, "-b");
  EXPECT_EQ(SUIPanel::GetPanel(1), c);
  EXPECT_FALSE(a->node().isActive());
}

TEST_F(DialogTest, TheBoxRunsOnlyThePressedButtonsCallbackAndThenForgetsItsSettings) {
  // The text holds a backslash and an n, which the box turns into a line break.
  box()->Title("Sure?").Yes("Buy", Counting(yes)).No("", Counting(no)).Open("one\\ntwo");
  EXPECT_EQ(TextOf("txtDesc"), "one\ntwo");
  Simulate(0.3f);
  Tap(Overlay("btnYes"));
  Tap(Overlay("btnNo"));  // It is closing already.
  EXPECT_EQ(yes, 0);
  Simulate(0.3f);
  EXPECT_EQ(std::pair(yes, no), std::pair(1, 0));

  // Nothing is set this time, so a leftover would show up as the old title, a visible btnNo or a
  // second count of yes.
  box()->Open("plain");
  EXPECT_EQ(TextOf("txtTitle"), ModuleText::GetLocal(1));
  EXPECT_FALSE(Overlay("btnNo")->isActive());
  Answer("btnYes");
  EXPECT_EQ(yes, 1);
}

TEST_F(DialogTest, TheBackKeyClosesOnlyTheTopDialogUnlessItIsOpeningOrForced) {
  const auto below = Panel("below");
  below->ShowDialog();
  box()->Yes("", Counting(yes)).No("", Counting(no)).Open("text");
  // This press comes while the box is still opening and is ignored; the next one closes it without
  // running a callback.
  PressKey(Key::Escape);
  Simulate(0.5f);
  EXPECT_TRUE(box()->isShow());
  PressKey(Key::Escape);
  Simulate(0.5f);
  EXPECT_FALSE(box()->isShow());
  EXPECT_TRUE(below->isShow());
  EXPECT_EQ(yes + no, 0);

  box()->Force().Open("text");
  Simulate(0.5f);
  PressKey(Key::Escape);
  Simulate(0.5f);
  EXPECT_TRUE(box()->isShow());
}

TEST_F(DialogTest, ABoxOpenedFromItsOwnCallbackKeepsItsNewSettingsAlsoInAPause) {
  // The box has to open and close on unscaled time, or the waits in Answer would change nothing.
  TimeScaleManager::SetTimeScale(0);
  // The first settings must be cleared before this callback runs; clearing them afterwards would
  // wipe out "Again".
  box()->Yes("", Unowned([this] { box()->Yes("Again", Counting(yes)).Open("second"); })).Open("first");
  Answer("btnYes");
  EXPECT_EQ(TextOf("txtYes"), "Again");
  Answer("btnYes");
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(box()->isShow() || SUIPanel::ignoreBackPress);
}

TEST_F(DialogTest, ABoxLeftOpenByASceneChangeStillClosesAndPopsNothingElse) {
  for (const int panelCount : {1, 2}) {
    box()->Yes("", Counting(yes)).Open("text");
    // Empties the stack beneath the open box. When the box closes later, it must not pop a lobby
    // panel in its place, whether there are one or two.
    SUIPanel::ResetStack();
    GameManager::currentScene = SceneType::Lobby;
    for (int i = 0; i < panelCount; ++i) Panel("lobby")->Show();
    Answer("btnYes");
    // The counter runs on between the rounds, so it reads 1 and then 2, just like panelCount.
    EXPECT_EQ(yes, panelCount);
    EXPECT_FALSE(box()->node().isActive());
    EXPECT_EQ(SUIPanel::stackCount(), panelCount);
  }
}

TEST_F(DialogTest, TheInfoDialogGrowsWithItsTextAndLetsATutorialGoOnWhenClosed) {
  const auto info = Instantiate<DialogInfo>("Panel/DialogInfo", canvas());
  info->SetData("Title", "1\n2\n3\n4\n5\n6");
  info->ShowDialog();
  Simulate(0.6f);
  const auto description = info->node().Find("txtDesc");
  EXPECT_FALSE(description->Get<Text>()->Overflows());
  // Whatever height the six lines need, the box adds a fixed 222 around them.
  EXPECT_FLOAT_EQ(info->node().Find("rtBox")->size().y, description->size().y + 222);

  // Closing has to move the tutorial on by one step, from 4 to 5.
  ScenarioManager::instance()->scenarioIndex = 4;
  Tap(info->node().Find("btnClose"));
  Simulate(0.2f);
  EXPECT_FALSE(info->isShow());
  EXPECT_EQ(ScenarioManager::instance()->scenarioIndex, 5);
}

}  // namespace
}  // namespace pomble
