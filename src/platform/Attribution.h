#pragma once

#include <string_view>

namespace pomble {

/// Stands in for the attribution service. Each event is a line of a file in the data folder, and goes nowhere else.
struct Attribution {
  static constexpr std::string_view kLogFile = "attribution.log";

  /// An event without a currency has no revenue.
  static void Track(std::string_view appToken, std::string_view eventToken, double revenue = 0,
                    std::string_view currency = {});
};

}  // namespace pomble
