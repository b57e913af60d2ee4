/*
 * Runs the real lobby scene for a signed-in player and checks which fields, buttons, dialogs and
 * scripts it allows at a given progress. The fixture fills the user record first, then
 * instantiates the scene and lets it settle for half a second. Tests change that record or the
 * tutorial step, call the lobby, its panel or the field manager, and simulate time until slides
 * and scripts have run. Main tutorial steps and sub scenario lessons compete for one turn, which
 * NotedScripts makes observable.
 */
#include <gmock/gmock.h>

#include "game/core/DialogScenario.h"
#include "game/core/PrefsHelper.h"
#include "game/core/ScenarioManager.h"
#include "game/data/Data_TotemBox.h"
#include "game/lobby/DialogLevelUp.h"
#include "game/lobby/DialogSkillInfo.h"
#include "game/lobby/FieldAltar.h"
#include "game/lobby/FieldManager.h"
#include "game/lobby/LobbyCoinBox.h"
#include "game/lobby/LobbyFollowerAds.h"
#include "game/lobby/LobbyFollowerGroup.h"
#include "game/lobby/LobbyHotspot.h"
#include "game/lobby/LobbyScripts.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/lobby/ShortcutMover.h"
#include "game/state/ServerClock.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserItemData.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

using testing::ElementsAre;

/// Stands in for the tutorials: each script takes a second, and TUTO_MIRACLE_3 hands over as it starts.
class NotedScripts : public Component, public LobbyScripts {
 public:
  Routine MainScript(MainScenarioType step) override {
    if (step == MainScenarioType::TUTO_MIRACLE_3) {
      // The call is made from inside the running script, so the new one starts before this one has
      // returned. This step is not noted as finished.
      SceneLobby::instance->CheckMainScenario(MainScenarioType::TUTO_TIERUP_0);
      co_return;
    }
    co_await Seconds(1);
    finished.push_back(step);
  }
  Routine SubScript(SubScenarioType) override { co_await Seconds(1); }

  // Holds the main steps that ran to their end; a script stopped during its second never gets
  // here.
  std::vector<MainScenarioType> finished;
};

/// The lobby of a player who is one step short of the tutorial's end, so that it asks nothing of a server.
class LobbyTest : public ShellTest {
 protected:
  // The record behind `me` is signed in before this body runs, and it must be complete before the
  // scene is instantiated. The coin date is now and the lessons are marked as done, so neither is
  // waiting when the lobby starts.
  LobbyTest() {
    me.CoinBoxLevel = 1;
    me.LastGetCoinDate = ServerClock::Now();
    me.SubScenario = static_cast<int>(SubScenarioType::All);
    SetStep(MainScenarioType::TUTO_END);
    GameManager::currentScene = SceneType::Lobby;
    SUIPanel::ResetStack();
    scene = Instantiate("Scenes/Lobby");
    // The scene's own tutorials would play by themselves. LobbyScripts is an interface, so the
    // cast is needed to reach the component that can be removed.
    if (auto* tutorials = dynamic_cast<Component*>(scene->TryGet<LobbyScripts>())) tutorials->Remove();
    Simulate(0.5f);
  }

  /// Makes `step` the next one to play.
  void SetStep(MainScenarioType step) {
    // The record stores the last step completed, so the one before `step` is written. The cached
    // progress has to be dropped, or the old step would still count.
    me.MainScenario = static_cast<int>(step) - 1;
    ScenarioManager::ResetProgressCache();
  }
  void FinishTutorial() { SetStep(MainScenarioType::JUNGLE_START); }
  static void SetFirstAreaGrade(int grade) { UserAreaData::SetData(UserAreaRecord{.AreaID = 1, .Grade = grade}); }

  static SceneLobby& lobby() { return *SceneLobby::instance; }
  static PanelLobby& panel() { return *lobby().panelLobby; }
  static FieldManager& fields() { return *FieldManager::instance; }
  bool IsShown(std::string_view path) const { return scene->Find(path)->isActive(); }
  std::string TextOf(std::string_view path) const { return scene->Find(path)->Get<Text>()->plainText(); }

  UserInfoData& me = SignIn();
  Ref<Node> scene;
};

TEST_F(LobbyTest, AChangeDuringASlideFinishesThatSlideFirst) {
  FinishTutorial();
  // Only the fields are under test, not the panels that come with them.
  FieldManager::OnChangeField = nullptr;
  // The second change comes at 0.1 or 0.4 seconds into the first, and goes either to the same
  // field or to another one.
  for (const float interruptAfter : {0.1f, 0.4f}) {
    for (const FieldType second : {FieldType::Area1, FieldType::Area3}) {
      int arrivals = 0;
      fields().ChangeField(FieldType::Area1, Counting(arrivals));
      Simulate(interruptAfter);
      fields().ChangeField(second, Counting(arrivals));
      Simulate(0.7f);

      // The interrupted slide still reports its arrival, so both callbacks run, and no field but
      // the last one remains in the scene.
      EXPECT_EQ(arrivals, 2);
      EXPECT_THAT(Scenes::FindAll<FieldBase>(), ElementsAre(fields().GetField(second)));
      EXPECT_EQ(fields().GetField(second)->node().localPosition().x, 0);
      EXPECT_FALSE(SUIPanel::ignoreBackPress);
      // Going back to the altar gives the next round the same starting field.
      fields().ChangeField(FieldType::Altar);
      Simulate(0.7f);
    }
  }
}

TEST_F(LobbyTest, AShortcutToTheFieldShownLeavesItsButtonsUp) {
  FinishTutorial();
  SetFirstAreaGrade(4);
  // The first pass travels to the field; the second finds it already shown.
  for (int i = 0; i < 2; ++i) {
    ShortcutMover::Move(ShortcutType::PvP);
    Simulate(1);
    EXPECT_TRUE(IsShown("goBtnPvP"));
  }
}

TEST_F(LobbyTest, TheGateRefusesWhatIsMissingLockedOrOffTheTutorialsPath) {
  // The field type is read straight after the call, so this tells whether the gate accepted the
  // change, not whether the slide has ended.
  const auto goesTo = [](FieldType field) {
    lobby().ChangeArea(field);
    return fields().curFieldType() == field;
  };
  SetFirstAreaGrade(4);
  // The shortcut test gets into this field with the same area grade. Here the tutorial's last step
  // is still to be played.
  EXPECT_FALSE(goesTo(FieldType::PvP));
  EXPECT_FALSE(goesTo(FieldType::Pomble));
  EXPECT_FALSE(goesTo(FieldType::MAX));

  SetStep(MainScenarioType::TUTO_MIRACLE_0);
  EXPECT_FALSE(goesTo(FieldType::Area1));
  EXPECT_TRUE(SimulateUntil([] { return DialogScenario::isShow; }));

  FinishTutorial();
  // With no lesson marked as done and the PvP lesson at its travel step, the one field accepted is
  // PvP. Arriving there moves the lesson on.
  me.SubScenario = 0;
  ScenarioManager::instance()->scenarioIndex = PvPLesson::kGoToField;
  EXPECT_FALSE(goesTo(FieldType::Area1));
  EXPECT_TRUE(goesTo(FieldType::PvP));
  Simulate(0.7f);
  EXPECT_EQ(ScenarioManager::instance()->scenarioIndex, PvPLesson::kAtField);
}

TEST_F(LobbyTest, MainStepsPreemptAndLessonsWaitTheirTurn) {
  const auto scripts = scene->Add<NotedScripts>();
  SetStep(MainScenarioType::TUTO_MIRACLE_3);
  me.SubScenario = 0;
  SetFirstAreaGrade(2);
  // The follower step is not the next one due, and the lesson has to wait because a main step is
  // pending.
  EXPECT_FALSE(lobby().CheckMainScenario(MainScenarioType::TUTO_FOLLOWER));
  EXPECT_FALSE(lobby().CheckSubScenario(SubScenarioType::QUEST));

  EXPECT_TRUE(lobby().CheckMainScenario());
  EXPECT_FALSE(lobby().CheckSubScenario(SubScenarioType::QUEST, true)) << "the script that took over still runs";
  // TUTO_TIERUP_0 is still in its second when this step replaces it, so after 1.1 seconds just the
  // newer one is noted. With nothing running any more, the lesson then gets its turn.
  EXPECT_TRUE(lobby().CheckMainScenario(MainScenarioType::TUTO_TIERUP_1));
  Simulate(1.1f);
  EXPECT_THAT(scripts->finished, ElementsAre(MainScenarioType::TUTO_TIERUP_1));
  EXPECT_TRUE(lobby().CheckSubScenario(SubScenarioType::QUEST, true));
}

TEST_F(LobbyTest, ThingsAppearAtTheirTutorialSteps) {
  const std::pair<std::string_view, int> unlocks[] = {{"coinBox", 7},     {"goBtnShaman", 7}, {"smith", 19},
                                                      {"goBtnTotem", 23}, {"goBtnPlay", 32},  {"goBtnCoinBox", 32}};
  // Both sides of the boundary are checked: coinBox, for example, is hidden at step 6 and shown at
  // 7.
  for (const auto& [name, step] : unlocks) {
    panel().SetLobbyUI(step - 1, false);
    EXPECT_FALSE(IsShown(name)) << name;
    panel().SetLobbyUI(step, false);
    EXPECT_TRUE(IsShown(name)) << name;
  }
}

TEST_F(LobbyTest, TheAdFollowerGetsHomeHoweverOftenItIsSent) {
  LobbyFollowerAds& follower = *panel().followerAds;
  follower.StartOffering();
  ASSERT_TRUE(SimulateUntil([this] { return IsShown("goAdsBtn"); }));
  const Vec2 spot = follower.node().localPosition();

  follower.ReturnHome();
  Simulate(1);
  // The second call arrives while the follower is already walking; the trip must still end with
  // its node switched off.
  follower.ReturnHome();
  EXPECT_FALSE(IsShown("goAdsBtn"));
  ASSERT_TRUE(SimulateUntil([&] { return !follower.node().isActive(); }));

  follower.StartOffering();
  // No time is simulated after the new offer, so the follower must be put back on its spot at
  // once.
  EXPECT_EQ(follower.node().localPosition(), spot);
  EXPECT_TRUE(IsShown("goAdsBtn"));
}

TEST_F(LobbyTest, ACrowdOfFollowersBringsACoinASecondAndNoneBringNone) {
  int coins = 0;
  LobbyFollowerGroup::OnCoinEvent = Counting(coins);
  Simulate(25);
  EXPECT_EQ(coins, 0);

  me.Follower = 20000;
  // Switching the group off and on makes it start over with the new follower count.
  panel().followerGroup->SetActive(false);
  panel().followerGroup->SetActive(true);
  Simulate(35);
  // About 31 coins in 35 seconds leaves some four seconds before the first one. With fewer than 22
  // children for that many coins, followers must be reused.
  EXPECT_NEAR(coins, 31, 2);
  EXPECT_LT(panel().followerGroup->node().childCount(), 22) << "they are used again";
}

TEST_F(LobbyTest, ThePileGrowsWithTheShareThatIsFilled) {
  struct Case {
    int level;
    float progress;
    std::string_view pile;
    bool overflows;
  };
  // The same share gives a bigger pile in a higher box: half of level 10 is pile 3, while a full
  // level 1 is pile 1. A progress of 7 stays at pile 6. From 1 upwards the box overflows.
  for (const Case& row :
       {Case{1, 0.9f, "lobby/coinpile/0", false}, Case{1, 1, "lobby/coinpile/1", true},
        Case{10, 0.5f, "lobby/coinpile/3", false}, Case{10, 7, "lobby/coinpile/6", true}, Case{10, 0, "", false}}) {
    me.CoinBoxLevel = row.level;
    panel().coinBox->SetCoinPile(row.progress);
    const Sprite expected = row.pile.empty() ? Sprite() : Sprite::Get(row.pile);
    EXPECT_TRUE(scene->Find("coinBox/coinRenderer")->Get<SpriteRenderer>()->sprite == expected) << row.pile;
    EXPECT_EQ(IsShown("objDropCoin"), row.overflows) << row.pile;
  }
}

TEST_F(LobbyTest, TheSmithsBalloonCountsABatchDownLessTheTaps) {
  const auto box = Data_TotemBox::max();
  me.TotemBoxID = box->BoxLevel;
  me.TotemBoxMat1 = 1;
  me.TotemBoxCount = 30;
  me.TotemBoxCreateDate = ServerClock::Now();
  const auto labelWith = [&](int secondsLeft) {
    // A tap takes one second off the batch. The batch starts now, so tapping away everything but
    // `secondsLeft` leaves that on the label: 3720 reads as 1h 2m, while exactly 3600 is still
    // given in minutes.
    lobby().touchCount = box->CoolTime * me.TotemBoxCount - secondsLeft;
    panel().TotemBoxTime();
    return TextOf("txtTotemBoxTime");
  };
  EXPECT_EQ(labelWith(3720), "1h 2m");
  EXPECT_EQ(labelWith(3600), "60m 0s");
  labelWith(0);
  EXPECT_TRUE(IsShown("txtTotemComplete"));
  EXPECT_FALSE(IsShown("txtTotemBoxTime"));
}

TEST_F(LobbyTest, AGroupShownWhileItSlidesOutStays) {
  PanelStatus& status = *PanelStatus::instance;
  status.HideAll(0.2f);
  // The hide is halfway through its 0.2 seconds. Its end must not switch off the group that is
  // being shown again, and the coin count changed meanwhile has to appear.
  Simulate(0.1f);
  me.Coin = 77;
  status.ShowAll(0.2f);
  Simulate(0.5f);
  EXPECT_TRUE(IsShown("rtCoinGroup"));
  EXPECT_EQ(TextOf("rtCoinGroup/coin/text"), "77");
}

TEST_F(LobbyTest, ALevelUpIsAnnouncedOnceWithWhatItUnlocks) {
  me.Level = 5;
  panel().UpdateInfo();
  Simulate(1);
  EXPECT_EQ(TextOf("dialogLevelUp/txtItemSlotValue"), "2 ▶ 3 ");
  EXPECT_FALSE(IsShown("dialogLevelUp/goTotemStep"));

  Tap(scene->Find("dialogLevelUp/btnClose"));
  Simulate(0.5f);
  EXPECT_FALSE(IsShown("dialogLevelUp"));
  // After closing, the announcement does not come back and the play button is up again.
  EXPECT_TRUE(IsShown("goBtnPlay"));
}

TEST_F(LobbyTest, AMiracleTellsFractionsAsPercentages) {
  lobby().ShowMiracleInfo(UserItemData::Empty());
  EXPECT_FALSE(IsShown("dialogSkillInfo"));

  const auto steak = MakeShared<UserItemData>(12, 1);
  lobby().ShowMiracleInfo(steak);
  Simulate(1);
  // A Value1 of 0.25 would have to read " 25%". The leading space keeps a longer number such as
  // 125% from matching.
  EXPECT_THAT(TextOf("dialogSkillInfo/txtDesc"),
              testing::HasSubstr(Format(" {0}%", RoundToInt(steak->levelData()->Value1 * 100))));
}

}  // namespace
}  // namespace pomble
