#pragma once

#include "model/DateTime.h"

namespace pomble {

/// The server's time: that of its last reply plus the real time since. Until the first reply it is the device's.
class ServerClock {
 public:
  static DateTime Now();
  static void Set(DateTime serverTime);
  /// Goes back to the device's time.
  static void Clear();
};

}  // namespace pomble
