#pragma once

#include <string>

#include "engine/math/Math.h"

namespace pomble {

/// A letter or digit key is its upper-case character: `Key{'R'}`.
enum class Key { None = 0, Backspace = 8, Enter = 13, Escape = 27, Space = 32, Left = 256, Right, Up, Down };

struct InputEvent {
  enum class Kind { PointerDown, PointerUp, PointerMove, Wheel, KeyDown, KeyUp, Text, Composition, Pause, Resume };

  Kind kind;
  /// For pointer events, as a viewport point: 0..1 from the lower left. For the wheel, the notches turned.
  Vec2 position;
  Key key = Key::None;
  /// What was typed or pasted, or what the input method is still composing.
  std::string text;
};

/// The state of the one pointer and of the keys during this frame. Reading consumes nothing.
class Input {
 public:
  /// In screen units from the lower left.
  static Vec2 pointer();
  static bool isPointerHeld();
  static bool wasPointerPressed();
  static bool wasPointerReleased();

  static bool IsKeyHeld(Key key);
  static bool WasKeyPressed(Key key);
  static bool wasBackPressed() { return WasKeyPressed(Key::Escape); }
  /// Whether a text field has the keyboard.
  static bool isTyping();

  /// Queues an event for the next frame. A frame takes at most one press or release, so none goes unseen.
  static void Push(InputEvent event);

 private:
  friend class Engine;
  static void Process();
  static void Reset();
};

}  // namespace pomble
