#pragma once

#include "engine/scene/Action.h"
#include "model/protocol/ServerState.h"

namespace pomble {

/// What the framework needs of the server's client, which is built on top of it and fills these in at start-up.
struct ServerHooks {
  static inline Action<int> saveMainScenario;
  /// Takes the whole new set of flags.
  static inline Action<int> saveSubScenario;
  /// Tells the player why a request failed.
  static inline Action<ServerState> commonFail;
};

}  // namespace pomble
