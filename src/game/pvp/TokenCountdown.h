#pragma once

#include <string>

namespace pomble {

/// The player's tokens as they come back, second by second. It only runs ahead for show: the server keeps the count.
struct TokenCountdown {
  /// From the stored count.
  static TokenCountdown FromRecord();

  bool isFull() const { return count >= max; }
  /// A second has passed.
  void Tick();
  std::string CountText() const;
  std::string TimeText() const;

  int count, max;
  /// In seconds: between tokens, and until the next.
  int period, remainTime;
};

}  // namespace pomble
