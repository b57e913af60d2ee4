/*
 * Turns a queue of input events into the state of the current frame and into calls to whatever
 * should hear of them. `Push` only appends; `Process` clears the one-frame flags and then takes
 * events in order, leaving the rest queued once a press or release has been handled. Pointer
 * events feed the gesture, the wheel a scroll view, keys and text the focused field. All of it
 * shares `gState`, which `Reset` replaces whole.
 */
#include "engine/input/Input.h"

#include <deque>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/input/Gesture.h"
#include "engine/render/Camera.h"
#include "engine/scene/Dispatcher.h"
#include "engine/widget/InputField.h"
#include "engine/widget/ScrollView.h"

namespace pomble {
namespace {

using Kind = InputEvent::Kind;

// `wasPressed`, `wasReleased` and `pressedKeys` last until the next `Process`; the other members
// carry over from frame to frame.
struct State {
  std::deque<InputEvent> queue;
  Gesture gesture;
  Vec2 viewportPoint;
  bool isHeld = false;
  bool wasPressed = false;
  bool wasReleased = false;
  std::set<Key> heldKeys;
  std::set<Key> pressedKeys;
};

State gState;

void Press() {
  gState.isHeld = gState.wasPressed = true;
  if (const auto field = InputField::focused()) {
    const auto touched = Raycast(Input::pointer());
    // A touch on nothing counts as outside the field too. Editing ends before the gesture hears of
    // the press.
    if (!touched || !touched->IsWithin(field->node())) field->EndEdit();
  }
  gState.gesture.Press(Input::pointer());
}

void Release() {
  gState.isHeld = false;
  gState.wasReleased = true;
  gState.gesture.Release(Input::pointer());
}

void TurnWheel(Vec2 notches) {
  const auto touched = Raycast(Input::pointer());
  const auto view = touched ? touched->GetInParent<ScrollView>() : nullptr;
  if (view && view->enabled()) view->ScrollByWheel(notches);
}

void Type(const InputEvent& event) {
  if (const auto field = InputField::focused()) field->Receive(event);
}

void Handle(const InputEvent& event) {
  switch (event.kind) {
    case Kind::PointerDown:
    case Kind::PointerUp:
    case Kind::PointerMove:
      gState.viewportPoint = event.position;
      // A second down while held, or an up without a press, only moves the pointer, so `Press` and
      // `Release` strictly alternate.
      if (event.kind == Kind::PointerDown && !gState.isHeld) Press();
      if (event.kind == Kind::PointerUp && gState.isHeld) Release();
      return;
    case Kind::Wheel:
      return TurnWheel(event.position);
    case Kind::KeyDown:
      // `insert` reports false for a key already held, so a repeated KeyDown is not a new press,
      // though it still reaches the field below.
      if (gState.heldKeys.insert(event.key).second) gState.pressedKeys.insert(event.key);
      return Type(event);
    case Kind::KeyUp:
      gState.heldKeys.erase(event.key);
      return;
    case Kind::Text:
    case Kind::Composition:
      return Type(event);
    case Kind::Pause:
    case Kind::Resume:
      Audio::SetPaused(event.kind == Kind::Pause);
      return Dispatcher::SendAppPause(event.kind == Kind::Pause);
  }
}

}  // namespace

Vec2 Input::pointer() { return gState.viewportPoint * Screen::size(); }
bool Input::isPointerHeld() { return gState.isHeld; }
bool Input::wasPointerPressed() { return gState.wasPressed; }
bool Input::wasPointerReleased() { return gState.wasReleased; }
bool Input::IsKeyHeld(Key key) { return gState.heldKeys.contains(key); }
bool Input::WasKeyPressed(Key key) { return gState.pressedKeys.contains(key); }
bool Input::isTyping() { return static_cast<bool>(InputField::focused()); }
void Input::Push(InputEvent event) { gState.queue.push_back(std::move(event)); }
void Input::Reset() { gState = {}; }

void Input::Process() {
  gState.wasPressed = gState.wasReleased = false;
  gState.pressedKeys.clear();
  while (!gState.queue.empty() && !gState.wasPressed && !gState.wasReleased) {
    const InputEvent event = std::move(gState.queue.front());
    gState.queue.pop_front();
    CatchFaults(nullptr, [&] { Handle(event); });
  }
  // The press frame is skipped because `Press` has already given the gesture its position. Several
  // moves in one frame end in a single `Hold` at the last of them.
  if (gState.isHeld && !gState.wasPressed) gState.gesture.Hold(pointer());
}

}  // namespace pomble
