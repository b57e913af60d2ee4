#pragma once

#include <cstdint>
#include <functional>

namespace pomble {

class Window;

/// The frame loop. While one exists there is a world, with an empty scene at first; its end destroys everything.
class Engine {
 public:
  explicit Engine(uint32_t seed = 1);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Runs one frame of logic, calling `draw` at the moment for drawing.
  void Frame(const std::function<void()>& draw = {});
  /// Runs as many frames as fill that much real time, as fast as it can.
  void Simulate(float seconds);
  /// Runs sixty frames a second until the window closes or the game quits.
  void Run(Window& window);

  static void Quit();
  static bool isQuitting();

 private:
  void StepPhysics();

  double mUnsteppedTime = 0;
};

}  // namespace pomble
