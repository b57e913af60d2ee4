#pragma once

#include "engine/scene/Action.h"
#include "game/core/GameTypes.h"
#include "model/Enums.h"

namespace pomble {

/// Where the buttons of the failure dialogs lead. Each screen enters its own, bound to itself, so that a button whose
/// screen is not in the current scene does nothing.
struct FailureHooks {
  static inline Action<ShortcutType> moveShortcut;
  static inline Action<StoreCategory> showStore;
  /// Counts the currency bar up or down to the player's present amounts.
  static inline Action<> refreshStatus;
  static inline Action<> showBuyPvPToken;
};

}  // namespace pomble
