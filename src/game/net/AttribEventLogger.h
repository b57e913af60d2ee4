/*
 * Sends ad watches and purchases to the attribution service under one app token; the event token
 * tells them apart, and only a purchase carries a price and a currency.
 */
#pragma once

#include <string_view>

#include "platform/Attribution.h"

namespace pomble {

/// The events of the attribution service.
struct AttribEventLogger {
  static constexpr std::string_view APP_TOKEN = "pombleleague";
  static constexpr std::string_view AD_TOKEN = "adw001";
  static constexpr std::string_view IAP_TOKEN = "iap001";

  static void EventAdWatch() { Attribution::Track(APP_TOKEN, AD_TOKEN); }
  static void EventPurchase(double price, std::string_view currency) {
    Attribution::Track(APP_TOKEN, IAP_TOKEN, price, currency);
  }
};

}  // namespace pomble
