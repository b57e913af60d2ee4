#include "game/Game.h"

#include <algorithm>
#include <filesystem>

#include "engine/Prelude.h"
#include "engine/io/Assets.h"
#include "engine/io/KeyValueStore.h"

namespace pomble {
namespace {

void NameScenes() { Scenes::SetNames({"Title", "Intro", "Loading", "Lobby", "Ingame", "Quest", "PvP"}); }

}  // namespace

void StartGame(const GameOptions& /*options*/) {
  NameScenes();
  Scenes::Load("Title");
}

std::vector<std::string> DeveloperScenes() {
  std::vector<std::string> names;
  std::error_code noFolder;
  for (const auto& file : std::filesystem::directory_iterator(Assets::Path("layouts/Scenes/Developer"), noFolder)) {
    if (!file.path().stem().has_extension()) names.push_back(file.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

void StartDeveloperScene(const std::string& name) {
  Settings().OpenInMemory();
  NameScenes();
  Scenes::Load("Developer/" + name);
}

}  // namespace pomble
