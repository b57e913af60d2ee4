/*
 * Keeps notifications by id until DeliverDue finds their time has come.
 */
#include "platform/LocalNotifications.h"

namespace pomble {

void LocalNotifications::Schedule(int id, std::chrono::milliseconds delay, std::string title, std::string message) {
  mPending[id] = {Clock::Now() + delay, std::move(title), std::move(message)};
}

void LocalNotifications::DeliverDue() {
  std::erase_if(mPending, [](const auto& entry) {
    const Notification& notification = entry.second;
    if (notification.due > Clock::Now()) return false;
    // Without a presenter a due notification is still erased, so setting one later does not bring
    // it back.
    if (presenter) presenter(notification.title, notification.message);
    return true;
  });
}

}  // namespace pomble
