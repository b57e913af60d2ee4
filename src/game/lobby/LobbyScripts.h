#pragma once

#include "engine/routine/Routine.h"
#include "game/core/ScenarioTypes.h"

namespace pomble {

/// The lobby's tutorials: a component beside SceneLobby, which decides when one runs.
class LobbyScripts {
 public:
  virtual ~LobbyScripts() = default;
  virtual Routine MainScript(MainScenarioType step) = 0;
  virtual Routine SubScript(SubScenarioType flag) = 0;
};

/// The value of `ScenarioManager::scenarioIndex` at which the quest tutorial waits for the player to go in.
struct QuestLesson {
  static constexpr int kAtDoor = 2;
};

/// The values of `ScenarioManager::scenarioIndex` at which the PvP tutorial waits for the lobby.
struct PvPLesson {
  static constexpr int kGoToField = -1;
  static constexpr int kStart = 0;
  static constexpr int kOpenProfile = 1;
  static constexpr int kOpenComment = 2;
  static constexpr int kCommentEntered = 3;
  static constexpr int kProfileClosed = 4;
  static constexpr int kAtField = 5;
  static constexpr int kAtGate = 6;

  static bool IsAt(int index);
};

}  // namespace pomble
