#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace pomble {

/// Cuts toward zero. What does not fit becomes the nearest int, and NaN becomes 0.
inline int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  if (value >= Limits::max()) return Limits::max();
  if (value <= Limits::min()) return Limits::min();
  return static_cast<int>(value);
}

/// Rounds to the nearest int, halves going to the even neighbour.
inline int RoundHalfEven(double value) { return TruncateToInt(std::nearbyint(value)); }

/// So many per cent of an amount, its fraction cut off. A factor such as 1.06 has no exact float, and a product with
/// it would come out at 105 for 6% more of 100; whole numbers divided once are exact.
inline int PercentOf(int amount, int percent) { return TruncateToInt(static_cast<double>(amount) * percent / 100); }

/// Reads a whole text as a finite number, whatever the locale. Blanks around it and a "+" are allowed.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace pomble
