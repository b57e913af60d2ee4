#pragma once

#include <string_view>

#include "engine/io/Log.h"

namespace pomble {

/// The events of the attribution service. On the desktop they go to the log and nowhere else.
struct AttribEventLogger {
  static constexpr std::string_view AD_TOKEN = "adw001";
  static constexpr std::string_view IAP_TOKEN = "iap001";

  static void EventAdWatch() { Log::Debug("Attribution event {}", AD_TOKEN); }
  static void EventPurchase(double price, std::string_view currency) {
    Log::Debug("Attribution event {}: revenue {} {}", IAP_TOKEN, price, currency);
  }
};

}  // namespace pomble
