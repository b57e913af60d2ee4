/*
 * Checks the manager that outlives single screens: canvas size, graphic quality, scene changes,
 * overlays and the back key. Scene changes are followed in simulated time, from the old scene
 * through Loading to Title, where a new manager takes over. State that sits outside the manager,
 * such as the panel stack, queued toasts and the cached story step, has to be handed over or
 * cleared at that point, and several tests look for what might be left behind.
 */
#include "game/core/DialogScenario.h"
#include "game/core/ScenarioManager.h"
#include "game/net/QBP.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleSceneLoading.h"
#include "game/ui/ModuleToast.h"
#include "game/ui/UIMessageBox.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

class GameManagerTest : public ShellTest {
 protected:
  /// The Title scene talks to the SDK as it starts.
  GameManagerTest() { Node::Create("QBP")->Add<QBP>(); }

  // Showing a panel puts it on top of the shared panel stack, so the order of the calls decides
  // which one the back key meets first.
  Ref<SUIPanel> ShowPanel() {
    const auto panel = Node::Create("panel", canvas())->Add<SUIPanel>();
    panel->Show();
    return panel;
  }
};

TEST_F(GameManagerTest, TheCanvasFollowsTheWindow) {
  // 1920 x 1080 is divided by 1.5. For 2560 x 1080 that gives a width of 1706.67, cut to 1706, and
  // the matching height of 719.7 is cut to 719. The widest window is held to a width of 2000.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1920, 1080}, {1280, 720}}, {{2340, 1080}, {1560, 720}}, {{2560, 1080}, {1706, 719}},
      {{2048, 1536}, {1280, 960}}, {{4000, 1080}, {2000, 540}},
  };
  for (const auto& [window, target] : cases) {
    Screen::SetWindowSize(window);
    EXPECT_EQ(GameManager::instance->targetWidth, target.x);
    EXPECT_EQ(GameManager::instance->targetHeight, target.y);
    // The canvas has its origin in the middle, so the screen's left edge lies at minus half the
    // width.
    EXPECT_EQ(GameManager::GetCanvasPos({0, 0}).x, -target.x / 2);
  }
}

TEST(GraphicQualityTest, ASlowDeviceIsJudgedByItsSystem) {
  // Both numbers must reach their limits, 1600 and 2100, to give Best. If one falls short the API
  // level decides: 26 gives Normal and 25 gives Low, even with a higher number after it. A missing
  // number counts as low.
  EXPECT_EQ(GameManager::QualityOf(1600, 2100, ""), GraphicQuality::Best);
  EXPECT_EQ(GameManager::QualityOf(1599, 2100, "OS 8 / API-26 (x)"), GraphicQuality::Normal);
  EXPECT_EQ(GameManager::QualityOf(1600, 2099, "API-25 API-30"), GraphicQuality::Low);
  EXPECT_EQ(GameManager::QualityOf(1000, 1000, "API-"), GraphicQuality::Low);
}

TEST_F(GameManagerTest, AChangePassesThroughTheLoadingSceneAndKeepsItsCallbackAcrossManagers) {
  SignIn();
  const auto oldManager = GameManager::instance;
  int loaded = 0;
  ShowPanel();
  GameManager::ChangeScene(SceneType::Title, Counting(loaded));
  EXPECT_EQ(SUIPanel::stackCount(), 0);
  // After 3.3 seconds the loading scene is still up, and at most half a second later the target
  // has to be there.
  Simulate(3.3f);
  EXPECT_EQ(Scenes::currentName(), "Loading");
  EXPECT_TRUE(Scenes::current().Find("imgMask")->Get<Image>()->sprite);
  EXPECT_TRUE(ModuleSceneLoading::isShow());
  EXPECT_EQ(loaded, 0);

  ASSERT_TRUE(SimulateUntil([] { return Scenes::currentName() == "Title"; }, 0.5f));
  EXPECT_EQ(loaded, 1);
  // The reference to the old manager has become empty, so the callback that ran once cannot have
  // depended on it.
  EXPECT_FALSE(oldManager);
  EXPECT_EQ(Scenes::FindAll<GameManager>().size(), 1);
}

TEST_F(GameManagerTest, TheLoadingSceneNeedsNeitherPlayerNorTables) {
  // Empties all the tables, and nobody is signed in, so there is no tip or picture to choose and
  // the loading scene must hide those nodes.
  for (const TableInfo& table : kTableInfos) DataManager::ReadCsv(table.type, "");
  GameManager::FadeToScene(SceneType::Title);
  Simulate(1.5f);
  EXPECT_FALSE(ModuleSceneLoading::isShow());
  for (const auto* name : {"txtTip", "imgMask", "imgWeapon"}) EXPECT_FALSE(Scenes::current().Find(name)->isActive());
  EXPECT_TRUE(SimulateUntil([] { return Scenes::currentName() == "Title"; }));
}

TEST_F(GameManagerTest, AChangeFromAPausedBattleStillArrives) {
  // With game time at a standstill, the fade has to run on unscaled time or the change would never
  // finish.
  TimeScaleManager::SetTimeScale(0);
  GameManager::FadeToScene(SceneType::Title);
  Simulate(0.2f);
  // A time scale set during the change must not follow into the new scene, which starts at 1.
  TimeScaleManager::SetItemTimeScale(0.5f);
  EXPECT_TRUE(SimulateUntil([] { return Scenes::currentName() == "Title"; }, 5));
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(GameManagerTest, ANewManagerInheritsNoQueueAndNoMark) {
  DataManager::ReadCsv(TableType::Dialog, "DialogID,NpcType\n1,1\n");
  SignIn().MainScenario = 12;
  EXPECT_EQ(ScenarioManager::curMainScenario(), 13);
  // From here on each overlay is left busy, with a second toast still waiting behind the first.
  ModuleToast::Show("old");
  ModuleToast::Show("older");
  UIMessageBox::ShowAsToast({"old", ToastColor::Red, 5});
  ModuleLoading::Show();
  ModuleSceneLoading::Show();
  DialogScenario::instance()->StartScenario(1);
  DialogCommon::instance()->Force().Open("old");
  Frames(2);

  NewGameManager();
  SignIn();
  // The step cached for the first player was 13, so a kept cache would show here.
  EXPECT_EQ(ScenarioManager::curMainScenario(), 1);
  ModuleToast::Show("toast");
  UIMessageBox::ShowAsToast({"notice", ToastColor::Red, 5});
  EXPECT_EQ(Overlay("toast")->Get<Text>()->text(), "toast");
  EXPECT_EQ(Overlay("messageBox/txtDesc")->Get<Text>()->text(), "notice");
  // A loading mark left standing would swallow this key press.
  PressKey(Key::Escape);
  EXPECT_TRUE(DialogCommon::instance()->isShow());
}

TEST_F(GameManagerTest, TheBackKeyAtTheTitleAsksBeforeItQuits) {
  // No comes first, so the second pass also shows that the question can be asked again.
  for (const bool quit : {false, true}) {
    PressKey(Key::Escape);
    Simulate(0.3f);
    Tap(Overlay(quit ? "btnYes" : "btnNo"));
    Simulate(0.3f);
    EXPECT_EQ(Engine::isQuitting(), quit);
  }
}

TEST_F(GameManagerTest, TheBackKeyClosesTheTopPanelOrReachesTheScene) {
  int handled = 0;
  GameManager::currentScene = SceneType::Lobby;
  const auto base = ShowPanel();
  GameManager::SetBackKeyHandler(SceneType::Lobby, {base, [&handled] { ++handled; }});
  ShowPanel();
  ShowPanel();

  // The key does nothing while loading is shown, nor in a scene other than the one the handler was
  // set for, so all three panels stay.
  ModuleLoading::Show();
  PressKey(Key::Escape);
  ModuleLoading::Hide();
  GameManager::currentScene = SceneType::Quest;
  PressKey(Key::Escape);
  EXPECT_EQ(SUIPanel::stackCount(), 3);

  GameManager::currentScene = SceneType::Lobby;
  PressKey(Key::Escape);
  EXPECT_EQ(SUIPanel::stackCount(), 2);
  PressKey(Key::Escape);
  EXPECT_EQ(handled, 0);
  // Two presses have closed the upper panels. Now the handler's base panel is on top, so the key
  // goes to the handler and the panel stays open.
  PressKey(Key::Escape);
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(base->isShow());
}

}  // namespace
}  // namespace pomble
