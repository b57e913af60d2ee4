/*
 * Opens the first scene by one of two routes: the normal one starts the services and loads the
 * title, the developer one fills in tables, battle setup and user data itself before it loads the
 * chosen scene.
 */
#include "game/Game.h"

#include <algorithm>
#include <filesystem>

#include "engine/Prelude.h"
#include "engine/io/Assets.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "game/battle/BattleSetup.h"
#include "game/core/GameManager.h"
#include "game/data/DataManager.h"
#include "game/net/Services.h"
#include "game/state/UserFighterData.h"

namespace pomble {

void StartGame(const GameOptions& options) {
  StartServices(options.serverUrl);
  GameManager::NameScenes();
  Scenes::Load("Title");
}

std::vector<std::string> DeveloperScenes() {
  std::vector<std::string> names;
  std::error_code noFolder;
  // With the error code given, a missing folder yields an empty loop instead of an exception.
  for (const auto& file : std::filesystem::directory_iterator(Assets::Path("layouts/Scenes/Developer"), noFolder)) {
    // The stem loses one extension, so "a.json" is listed as "a", while "a.b.json" still ends in
    // ".b" and is left out.
    if (!file.path().stem().has_extension()) names.push_back(file.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

void StartDeveloperScene(const std::string& name) {
  Settings().Open(DataFolder::Path("developer-settings.json"));
  DataManager::LoadPackaged();
  BattleSetup::MakeVeteran();
  UserFighterData::Load();
  // Unlike the title, a battle has no use for the back key until it runs.
  GameManager::currentScene = SceneType::Ingame;
  Instantiate("Prefabs/GameManager");
  GameManager::NameScenes();
  Scenes::Load("Developer/" + name);
}

}  // namespace pomble
