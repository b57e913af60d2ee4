#pragma once

#include "game/ui/DialogCommon.h"

namespace pomble {

// Keys of the packaged texts, which serve before the server's have come.
inline constexpr int kLocalOK = 3;
inline constexpr int kLocalRetry = 4;
inline constexpr int kLocalQuit = 5;
inline constexpr int kLocalUpdate = 6;
inline constexpr int kLocalServerTrouble = 9;
inline constexpr int kLocalNoAnswer = 20;
inline constexpr int kLocalCancel = 21;

/// The game's message box, rid of the buttons of any message that is still up: a failure can come at any moment.
inline DialogCommon& MessageBox() {
  DialogCommon& box = *DialogCommon::instance();
  box.ResetValue();
  return box;
}

}  // namespace pomble
