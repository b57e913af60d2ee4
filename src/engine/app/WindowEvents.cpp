/*
 * Translates one SDL event at a time into at most one engine event, and answers nullopt for what
 * the engine does not use. Pointer positions become fractions of the window with y pointing up,
 * while typed and pasted text both leave as text events. The minimised flag is all that is kept
 * between calls, so a pause or resume is reported only when that flag changes.
 */
#include "engine/app/WindowEvents.h"

#include <SDL.h>

#include <memory>

namespace pomble {
namespace {

using Kind = InputEvent::Kind;

Key KeyOf(SDL_Keycode code) {
  // SDL's letter codes are lower-case ASCII, so `SDLK_c` gives 65 + 99 - 97 = 67, an upper-case C.
  // The cast relies on `Key` using ASCII values for letters and digits.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>('A' + code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(code);
  switch (code) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    default:
      return Key::None;
  }
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  const bool isDown = event.type == SDL_KEYDOWN;
  // Tested before the key table, so Ctrl+V gives text instead of a V press, and a held one pastes
  // again with each repeat. Its release still goes out as an ordinary KeyUp.
  if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    return InputEvent{.kind = Kind::Text, .text = pasted ? pasted.get() : ""};
  }
  // Only deleting repeats: a held Escape must not close one dialog after another.
  const Key key = KeyOf(event.keysym.sym);
  if (key == Key::None || (event.repeat && key != Key::Backspace)) return std::nullopt;
  return InputEvent{.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = key};
}

}  // namespace

std::optional<InputEvent> WindowEvents::Translate(const SDL_Event& event, Vec2 windowSize) {
  const auto pointer = [&](Kind kind, int x, int y) {
    // The half aims at the pixel's centre, and y is flipped because SDL counts from the top. In a
    // 200 by 100 window pixel (0, 0) becomes (0.0025, 0.995).
    return InputEvent{kind, {(x + 0.5f) / windowSize.x, 1 - (y + 0.5f) / windowSize.y}};
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return pointer(Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                     event.button.y);
    case SDL_MOUSEWHEEL:
      return InputEvent{Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_TEXTEDITING:
      return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return SetMinimized(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
          event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        return SetMinimized(false);
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> WindowEvents::SetMinimized(bool isMinimized) {
  // The exchange stores the new state and yields the old. Gaining focus without having been
  // minimised compares false with false and reports nothing.
  if (std::exchange(mIsMinimized, isMinimized) == isMinimized) return std::nullopt;
  return InputEvent{isMinimized ? Kind::Pause : Kind::Resume};
}

}  // namespace pomble
