#pragma once

#include <string>
#include <vector>

namespace pomble {

struct GameOptions {
  /// Where requests are posted, such as "http://127.0.0.1:3316/game/action".
  std::string serverUrl;
};

/// Opens the title in the running engine.
void StartGame(const GameOptions& options);

/// The names of the scenes that only developers open.
std::vector<std::string> DeveloperScenes();
/// Opens one of them, with the packaged tables, no server and no access to the player's save.
void StartDeveloperScene(const std::string& name);

}  // namespace pomble
