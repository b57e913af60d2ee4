#pragma once

#include <optional>
#include <vector>

#include "model/Enums.h"

namespace pomble {

class Engine;

/// A battle made from the packaged tables, with no server and no story: for tests, tools and the developer scenes.
///
///     BattleSetup{.areaID = 2, .fighters = {{.tribeID = 1}, {.tribeID = 6}}}.Open(engine);
///     SceneIngame::instance->StartBattle();
struct BattleSetup {
  /// What is left at 0 or absent is drawn as for a real stage.
  struct Fighter {
    int tribeID = 0;
    int weaponID = 0;
    /// At most three.
    std::optional<std::vector<int>> skillIDs;
    int fighterID = 0;
  };

  /// A floor of the totem deck that completes that set.
  struct TotemFloor {
    TotemCategory category;
    int grade = 1;
  };

  /// Makes the player one of the top level who is past the whole story.
  static void MakeVeteran();
  /// Replaces the player's state and the current stage. The tables must be loaded.
  void Apply() const;
  /// Loads the tables and the game manager if need be, applies this, and loads the scene with the first round set up
  /// but not started.
  void Open(Engine& engine) const;

  int areaID = 1;
  /// The stage of the area; 4 is its master arena.
  int stageID = 1;
  /// The league within the stage, from 1.
  int level = 1;
  /// Two to four. The player backs the first.
  std::vector<Fighter> fighters{{}, {}};
  /// Whether the league's rival backs the last fighter.
  bool hasGhost = false;
  /// Plays the league's tier-up match, which takes more rounds.
  bool isTierUp = false;
  /// Unless 0, the two fighters meet in the arena of this PvP tier instead, with no rival.
  int pvpTier = 0;
  /// The player's decks: up to five item ids, and up to five floors.
  std::vector<int> miracles;
  int miracleLevel = 1;
  std::vector<TotemFloor> totems;
};

}  // namespace pomble
