#pragma once

#include "model/Enums.h"

namespace pomble {

/// Takes the player to a place in the lobby, from any scene that may be left.
class ShortcutMover {
 public:
  static bool IsNotMovableScene(SceneType scene);
  static void Move(ShortcutType shortcut);

 private:
  static void MoveInLobby(ShortcutType shortcut);
};

}  // namespace pomble
