#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Time.h"

namespace pomble {

/// Stands in for the phone's local notifications. They last only as long as the program runs.
class LocalNotifications {
 public:
  struct Notification {
    Clock::TimePoint due;
    std::string title, message;
  };

  /// Replaces one of the same id.
  static void Schedule(int id, std::chrono::milliseconds delay, std::string title, std::string message);
  static void Cancel(int id) { mPending.erase(id); }
  static const std::map<int, Notification>& pending() { return mPending; }
  /// Hands those whose time has come to `presenter`, once each.
  static void DeliverDue();

  /// Unset, nothing is shown. The game sets Handset::NotifyOnDesktop.
  static inline std::function<void(const std::string& title, const std::string& message)> presenter;

 private:
  static inline std::map<int, Notification> mPending;
};

}  // namespace pomble
