#pragma once

#include <chrono>
#include <cstdint>

namespace pomble {

/// The game's clock. It moves a sixtieth of a second each frame, whatever the display does.
class Time {
 public:
  static constexpr int kFramesPerSecond = 60;
  /// A frame's length in real time.
  static constexpr float unscaledDelta() { return 1.0f / kFramesPerSecond; }
  /// A physics step's length in scaled time.
  static constexpr float fixedDelta() { return 0.02f; }
  /// This frame's length in scaled time; during a physics step, the step's.
  static float delta() { return mDelta; }
  static double now() { return mNow; }
  static double unscaledNow() { return static_cast<double>(mFrame) / kFramesPerSecond; }
  static int64_t frame() { return mFrame; }

  static float scale() { return mScale; }
  /// Counts from the next frame.
  static void SetScale(float scale) { mScale = scale < 0 ? 0 : scale; }

 private:
  friend class Engine;

  static inline float mScale = 1;
  static inline float mDelta = 0;
  static inline double mNow = 0;
  static inline int64_t mFrame = 0;
};

/// The clocks on the wall, which run on while the game is paused or slow. Any thread may read them.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  /// Seconds since some fixed moment; never jumps back.
  static double Steady();

  /// From here on both clocks move only with the frames and by Advance.
  static void UseVirtual(TimePoint start);
  static void Advance(std::chrono::duration<double> span);
};

}  // namespace pomble
