#pragma once

#include <string>

namespace pomble {

/// The box that the smith is working on, as his dialog and the lobby both see it.
class SmithJob {
 public:
  /// Also once it is finished, until it is opened.
  static bool isWroking();
  /// Less the player's taps. Below 1 when it is done.
  static int remainingSeconds();
  /// 0 to 1, even while the clock lags behind the job's start.
  static float progress();
  /// The look of the sculpture, from 0, the raw log, to 3.
  static int StageOf(float progress);
  static std::string TimeLeftText(int seconds);
  static std::string HoursMinutesText(int seconds);

  /// Whether merging and making several boxes at once are still closed.
  static bool isAdvancedLocked();
  static constexpr int kAdvancedLevel = 3;
};

}  // namespace pomble
