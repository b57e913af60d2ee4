#pragma once

#include <optional>

#include "engine/Prelude.h"

namespace pomble {

/// Adds up real time between starts and stops.
class Stopwatch {
 public:
  void Start() { mStartedAt = mStartedAt.value_or(Clock::Steady()); }
  void Stop() {
    mTotal = elapsed();
    mStartedAt.reset();
  }
  void Reset() { *this = {}; }
  /// To the whole millisecond.
  float seconds() const { return static_cast<float>(std::floor(elapsed() * 1000) / 1000); }

 private:
  double elapsed() const { return mTotal + (mStartedAt ? Clock::Steady() - *mStartedAt : 0); }

  double mTotal = 0;
  std::optional<double> mStartedAt;
};

}  // namespace pomble
