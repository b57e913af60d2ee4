#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/io/Utf8.h"

namespace pomble {

/// One argument of `Format`. It only views a text, which must outlive it.
struct FormatArg {
  template <class T>
    requires std::integral<T> || std::is_enum_v<T>
  FormatArg(T number) : value(static_cast<int64_t>(number)) {}
  FormatArg(float number) : value(number) {}
  FormatArg(double number) : value(number) {}
  FormatArg(std::string_view text) : value(text) {}
  FormatArg(const std::string& text) : value(std::string_view(text)) {}
  FormatArg(const char* text) : value(std::string_view(text)) {}

  std::variant<int64_t, float, double, std::string_view> value;
};

/// `Format` for a list of arguments whose length is only known at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills in the positional fields that the text tables use, whatever the locale:
///
///   {0}      as it is; a float with 7 significant digits, a double with 15, an enum as its number
///   {0:D2}   an integer of at least 2 digits
///   {0:F1}   1 decimal
///   {0:N0}   no decimals, with commas between thousands
///   {0:0.0#} at least 1 and at most 2 decimals
///
/// "{{" and "}}" are braces. Patterns come from data, so a field that is malformed or has no argument is printed as
/// it stands.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}  // namespace pomble
