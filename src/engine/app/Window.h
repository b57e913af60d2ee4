#pragma once

#include <memory>
#include <string>

namespace pomble {

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// Draws with no display, for screenshots.
  bool offscreen = false;
};

/// The window and the renderer that draws into it. The engine runs without one, too.
class Window {
 public:
  /// Throws std::runtime_error with a one-line explanation if there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// Passes what happened to Input and Screen. Answers false once the window was closed.
  bool PumpEvents();
  /// Draws all scenes and shows the result.
  void Draw();
  int lastDrawCalls() const;

 private:
  struct State;
  std::unique_ptr<State> mState;
};

}  // namespace pomble
