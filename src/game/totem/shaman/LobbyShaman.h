#pragma once

#include "game/totem/LobbyFigure.h"

namespace pomble {

/// The shaman as a figure in the lobby's world.
class LobbyShaman : public LobbyFigure {
 public:
  /// Walks in from the right.
  void Appear();
  void PressShaman() { Squash({1.2f, 1}); }
  void ReleaseShaman() { Release(); }
};

}  // namespace pomble
