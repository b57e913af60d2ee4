#pragma once

#include "game/core/GameManager.h"
#include "game/core/ServerHooks.h"
#include "game/core/TimeScaleManager.h"
#include "game/data/DataManager.h"
#include "game/state/PlayerState.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleText.h"
#include "game/ui/SUIPanel.h"
#include "support/EngineTest.h"

namespace pomble {

/// A world with a game manager and the packaged tables, in English, with nobody signed in and no server.
class ShellTest : public EngineTest {
 protected:
  ShellTest() {
    DataManager::LoadPackaged();
    ClearPlayerState();
    TimeScaleManager::ResetTimeScale();
    TimeScaleManager::isStopGround = false;
    SUIPanel::ignoreBackPress = false;
    GameManager::currentScene = SceneType::Title;
    NewGameManager();
    ModuleText::ChangeCountry(Country::US);
    Frames(1);
  }

  /// What each load of the Title scene does.
  static void NewGameManager() {
    Instantiate("Prefabs/GameManager");
    ServerHooks::saveMainScenario = ServerHooks::saveSubScenario = nullptr;
    ServerHooks::commonFail = nullptr;
  }

  /// Answers the player's record, for the test to fill in.
  static UserInfoData& SignIn() {
    UserInfoRecord record;
    record.Name = "Kim";
    record.Level = 1;
    UserInfoData::SetMe(record);
    return *UserInfoData::me();
  }

  /// A node on the persistent canvas.
  static Ref<Node> Overlay(std::string_view path) { return GameManager::instance->node().Find(path); }

  /// A callback that adds one to `count`.
  static Action<> Counting(int& count) {
    return Unowned([&count] { ++count; });
  }
};

}  // namespace pomble
