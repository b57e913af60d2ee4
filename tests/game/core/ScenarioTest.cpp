/*
 * Checks the story steps, the talks that go with them and the overlay that points the player to a
 * button. The fixture loads small text and dialog tables and records what would be saved, so a
 * test can tell a step that moved in the cache from one that was stored. Talks are driven by taps
 * and simulated time, since a line needs a moment before a tap counts. The overlay tests judge the
 * dimming by which buttons still receive their taps.
 */
#include "game/core/DialogScenario.h"
#include "game/core/ScenarioManager.h"
#include "game/data/Data_Dialog.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

using Main = MainScenarioType;
using Sub = SubScenarioType;

class ScenarioTest : public ShellTest {
 protected:
  ScenarioTest() {
    DataManager::ReadCsv(TableType::Text, "Key,US\n1,Hello {0}\n2,Two\n3,Three\n9540,Go\n");
    DataManager::ReadCsv(TableType::Dialog,
                         "DialogID,NpcType,PosType,NpcName,Comment\n"
                         "1,1,0,2,1\n1,3,1,146,2\n1,5,0,2,3\n"
                         "501,2,0,2,2\n");
    // Main and sub steps are recorded in the same list, in the order in which they are saved.
    ServerHooks::saveMainScenario = ServerHooks::saveSubScenario =
        Unowned([this](int value) { saved.push_back(value); });
  }

  static std::string comment() { return Overlay("txtComment")->Get<Text>()->plainText(); }
  // The frame after the tap lets the talk react before the caller looks at it.
  void TapTalk() {
    Tap(Overlay("btnScreen"));
    Frames(1);
  }

  std::vector<int> saved;
};

TEST_F(ScenarioTest, TheCachedStepMovesAtOnceAndOnlyProgressIsSaved) {
  // With nobody signed in, steps count as complete and the current step is 0, so no lesson starts.
  EXPECT_TRUE(ScenarioManager::IsComplete(Main::FIRE_CLEAR));
  EXPECT_EQ(ScenarioManager::curMainScenario(), 0);

  SignIn().MainScenario = 12;
  EXPECT_EQ(ScenarioManager::curMainScenario(), 13);
  // With false only the cached step moves on, to 14. The step itself is not complete, because the
  // stored progress is still 12.
  ScenarioManager::SetComplete(Main::TUTO_LEVELUP, false);
  EXPECT_EQ(ScenarioManager::curMainScenario(), 14);
  EXPECT_FALSE(ScenarioManager::IsComplete(Main::TUTO_LEVELUP));
  // Going back moves the cache to 12, but the step is behind the stored progress and is not saved.
  // That leaves 13 as the one saved value.
  ScenarioManager::SetComplete(Main::TUTO_MIRACLE_3, true);
  EXPECT_EQ(ScenarioManager::curMainScenario(), 12);
  ScenarioManager::SetComplete(Main::TUTO_LEVELUP, true);
  EXPECT_EQ(saved, std::vector{13});
}

TEST_F(ScenarioTest, ALessonWaitsForItsGateAndIsSavedAfterItsTalk) {
  UserInfoData& me = SignIn();
  me.SubScenario = static_cast<int>(Sub::COINBOX);
  // A combination is complete only when all of its parts are, and here one of the two is done.
  EXPECT_FALSE(ScenarioManager::IsComplete(Sub::COINBOX | Sub::MIRACLE_SPELL));
  EXPECT_FALSE(ScenarioManager::CheckEventCondition(Sub::TOTEM_MULTI));
  int done = 0;
  me.Level = 3;
  // The lesson opens at level 4. At level 3 nothing starts and the callback is not kept for later.
  EXPECT_FALSE(ScenarioManager::CheckEvent(Sub::MIRACLE_SPELL, Counting(done)));
  me.Level = 4;
  EXPECT_TRUE(ScenarioManager::CheckEvent(Sub::MIRACLE_SPELL, Counting(done)));
  Simulate(1);
  // While the talk is open the back key is held off and nothing has been saved, so a talk that is
  // broken off would come again.
  EXPECT_TRUE(SUIPanel::ignoreBackPress && saved.empty());
  TapTalk();
  Simulate(1);
  EXPECT_EQ(saved, std::vector{5});
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(SUIPanel::ignoreBackPress);
}

TEST_F(ScenarioTest, ATalkPlaysALineForEachTap) {
  // The name contains markup and a placeholder, and both must appear as plain text instead of
  // being interpreted.
  SignIn().Name = "<size=90>{0}";
  int done = 0;
  DialogScenario::instance()->StartScenario(1, Counting(done));
  TapTalk();  // Too early to count.
  Simulate(0.5f);
  EXPECT_EQ(comment(), "Hello <size=90>{0}");
  TapTalk();
  EXPECT_EQ(comment(), "Two");
  // The second line has PosType 1, which mirrors the speaker.
  EXPECT_EQ(Overlay("rtCharacter")->scale().x, -1);
  EXPECT_EQ(Overlay("imgPombleFace")->Get<Image>()->sprite.name(), "story/speaker/face1");
  TapTalk();
  // The back key acts like a tap here and ends the third and last line.
  PressKey(Key::Escape);
  EXPECT_EQ(done, 0);
  ASSERT_TRUE(SimulateUntil([&] { return done == 1; }));
  // The callback comes before the talk has faded out, so isShow is still true at this moment.
  EXPECT_TRUE(DialogScenario::isShow);
  Simulate(0.4f);
  EXPECT_FALSE(DialogScenario::isShow || Overlay("btnScreen")->isActive());
}

TEST_F(ScenarioTest, TalksReplaceAndFollowEachOtherAndAnEmptyOneEndsAtOnce) {
  SignIn();
  int replaced = 0, done = 0;
  const auto talk = DialogScenario::instance();
  // The dialog table has no lines for this step, so the callback runs within the call and nothing
  // is shown.
  talk->StartScenario(Sub::QUEST, Counting(done));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(DialogScenario::isShow);

  talk->StartScenario(1, Counting(replaced));
  Simulate(0.5f);
  // Replaces the running talk, whose callback must never be called. The new talk starts another
  // from its own callback, so done ends at 2: one from the empty talk and one from the last.
  talk->StartScenario(501, Unowned([&] { talk->StartScenario(501, Counting(done)); }));
  for (int i = 0; i < 2; ++i) {
    Simulate(1.5f);
    EXPECT_TRUE(DialogScenario::isShow);
    // The talk that follows keeps its dimmed backdrop.
    EXPECT_NEAR(Overlay("blackScreen")->Get<Image>()->alpha(), 0.65f, 0.01f);
    TapTalk();
  }
  Simulate(1);
  EXPECT_EQ(std::pair(replaced, done), std::pair(0, 2));
  EXPECT_FALSE(DialogScenario::isShow);
}

TEST_F(ScenarioTest, EveryLineOfTheStoryFitsItsBalloonInEveryLanguage) {
  DataManager::LoadPackaged();
  // A name of ten wide letters makes the lines that contain it as long as can be expected.
  SignIn().Name = "WWWWWWWWWW";
  const auto talk = DialogScenario::instance();
  int lines = 0;
  for (int id = 1; id <= static_cast<int>(OtherScenarioType::FAITH_4); ++id) {
    for (const Country country : {Country::KR, Country::US, Country::JP, Country::CHS, Country::CHT}) {
      // The language is changed before the talk starts, so that its lines are taken from the right
      // column.
      ModuleText::ChangeCountry(country);
      bool isOver = false;
      talk->StartScenario(id, Unowned([&] { isOver = true; }));
      for (const auto& line : Data_Dialog::GetData(id)) {
        // The balloon must be visible before its text is measured. A talk without lines skips this
        // loop and ends by itself.
        ASSERT_TRUE(SimulateUntil([] { return Overlay("goTalk")->isActive(); }));
        EXPECT_FALSE(Overlay("txtComment")->Get<Text>()->Overflows()) << line->Comment;
        EXPECT_FALSE(Overlay("txtName")->Get<Text>()->Overflows()) << line->NpcName;
        talk->OnClickScreen();
        Frames(1);
        ++lines;
      }
      ASSERT_TRUE(SimulateUntil([&] { return isOver; })) << id;
    }
  }
  // With an empty dialog table the loops above would pass without checking anything.
  EXPECT_GT(lines, 0);
}

TEST(ScenarioDialogTest, ThePvPLessonsChooseTheirTalkByStep) {
  // 0 means that there is no talk for the step, which is also the answer for steps outside the
  // range, such as 13 or -1.
  EXPECT_EQ(DialogScenario::DialogOf(Sub::PVP_START, 5), 536);
  EXPECT_EQ(DialogScenario::DialogOf(Sub::PVP_START, 13), 0);
  EXPECT_EQ(DialogScenario::DialogOf(Sub::PVP_TIER, 2), 547);
  EXPECT_EQ(DialogScenario::DialogOf(Sub::PVP_TIER, -1), 0);
}

TEST_F(ScenarioTest, OnlyTheHoleLetsTouchesThrough) {
  int inside = 0, outside = 0;
  const auto wanted = InstantiateText(R"(<FatButton pos="300 100"/>)", canvas())->Get<Button>();
  const auto other = InstantiateText(R"(<FatButton pos="300 -100"/>)", canvas())->Get<Button>();
  wanted->onClick = Counting(inside);
  other->onClick = Counting(outside);
  // Reads both counters and sets them back to 0, so each result covers just its own pair of taps.
  const auto tapBoth = [&] {
    Tap(wanted);
    Tap(other);
    return std::pair(std::exchange(inside, 0), std::exchange(outside, 0));
  };
  Frames(1);

  const auto overlay = ScenarioManager::instance();
  overlay->SetDim();
  // Dimming without a hole covers both buttons.
  EXPECT_EQ(tapBoth(), std::pair(0, 0));
  // Ending and starting again in one frame must not let the old fade hide the new highlight.
  overlay->SetEnd().SetDimWorld(wanted->node().position(), 100, 100).SetCursorWorld(wanted->node().position(), 45);
  Simulate(0.5f);
  EXPECT_EQ(tapBoth(), std::pair(1, 0));
  EXPECT_NEAR(Overlay("rtDimRight")->size().x, 258, 0.01f);
  EXPECT_LT(Distance(Overlay("cursorGroup")->position(), wanted->node().position()), 0.01f);

  // The block lies over the hole as well, so even the highlighted button is out of reach.
  overlay->SetBlock(true);
  EXPECT_EQ(tapBoth(), std::pair(0, 0));
  overlay->SetEnd().SetBlock(false);
  // The overlay needs this time to fade before the buttons behind it can be reached again.
  Simulate(0.5f);
  EXPECT_EQ(tapBoth(), std::pair(1, 1));
}

TEST_F(ScenarioTest, APageReplacesTheLastOneAndItsMessage) {
  const auto overlay = ScenarioManager::instance();
  overlay->SetEvent(ScenarioEventType::GoToArena);
  Simulate(1);
  EXPECT_TRUE(Overlay("ScenarioManager/messageBox")->isActive());
  overlay->SetEvent(ScenarioEventType::GameStart);
  Simulate(1);
  // The first page and the message box it brought must both be gone, not just be covered by the
  // new page.
  EXPECT_FALSE(Overlay("ScenarioManager/messageBox")->isActive() || overlay->goEventList[0]->isActive());
  EXPECT_TRUE(overlay->goEventList[3]->isActive());
}

}  // namespace
}  // namespace pomble
