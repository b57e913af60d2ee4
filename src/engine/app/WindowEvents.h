#pragma once

#include <optional>

#include "engine/input/Input.h"

union SDL_Event;

namespace pomble {

/// Turns SDL's events into the engine's: the left mouse button is the finger, and minimising is the app's pause.
class WindowEvents {
 public:
  /// `windowSize` is in the units of the mouse's position.
  std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 windowSize);
  bool isMinimized() const { return mIsMinimized; }

 private:
  std::optional<InputEvent> SetMinimized(bool isMinimized);

  bool mIsMinimized = false;
};

}  // namespace pomble
