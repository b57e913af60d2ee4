/*
 * Fills numbered fields in a pattern with arguments, without consulting the locale. `FormatList`
 * scans the pattern and gives the inside of each pair of braces to `FillField`, which picks the
 * argument and turns its style into a `Shape`. `Writer` then prints the value as a plain decimal,
 * and `Reshape` pads, trims and groups it.
 */
#include "engine/io/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace pomble {
namespace {

constexpr size_t kDefaultDecimals = 2;

/// How a number is written out in full.
struct Shape {
  size_t minDigits = 1;
  size_t minDecimals = 0;
  size_t maxDecimals = 0;
  bool isGrouped = false;
};

/// A number of one or two digits and nothing else.
std::optional<size_t> ParseCount(std::string_view text) {
  size_t count = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
  // Empty text fails in `from_chars`. The limit of two characters keeps widths and decimals from
  // data at 99 or less.
  if (error != std::errc() || end != text.end() || text.size() > 2) return std::nullopt;
  return count;
}

/// Reads a picture such as "#,##0.0".
Shape ParsePicture(std::string_view picture) {
  const std::string_view whole = picture.substr(0, picture.find('.'));
  // Without a point, `whole.size() + 1` would pass the end, so it is clamped and the fraction is
  // empty.
  const std::string_view fraction = picture.substr(std::min(picture.size(), whole.size() + 1));
  const auto zeros = [](std::string_view part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
  // "#,##0.0#" gives at least 1 digit, 1 to 2 decimals, and grouping.
  return {zeros(whole), zeros(fraction), fraction.size(), whole.find(',') != std::string_view::npos};
}

std::optional<Shape> ParseShape(std::string_view style) {
  if (style.find_first_not_of("0#,.") == std::string_view::npos) return ParsePicture(style);
  const std::optional<size_t> count = ParseCount(style.substr(1));
  // A letter alone is valid and takes the default count; "F" means two decimals. Anything after it
  // other than a count is refused.
  if (style.size() > 1 && !count) return std::nullopt;
  const size_t decimals = count.value_or(kDefaultDecimals);
  switch (style[0]) {
    case 'D':
    case 'd':
      return Shape{.minDigits = std::max<size_t>(count.value_or(1), 1)};
    case 'F':
    case 'f':
      return Shape{.minDecimals = decimals, .maxDecimals = decimals};
    case 'N':
    case 'n':
      return Shape{.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true};
    default:
      return std::nullopt;
  }
}

/// Pads, trims and groups a plain decimal such as "-1234.50".
std::string Reshape(std::string_view plain, const Shape& shape) {
  const bool isNegative = plain.starts_with('-');
  if (isNegative) plain.remove_prefix(1);
  std::string whole(plain.substr(0, plain.find('.')));
  std::string fraction(plain.substr(std::min(plain.size(), whole.size() + 1)));

  // Zeros at the end are cut down to the minimum: "50" becomes "5" if none are required. For all
  // zeros `npos + 1` wraps to 0, leaving just the required ones.
  fraction.resize(std::max(fraction.find_last_not_of('0') + 1, shape.minDecimals), '0');
  if (whole.size() < shape.minDigits) whole.insert(0, shape.minDigits - whole.size(), '0');
  if (shape.isGrouped) {
    // Works from the right: "1234567" gets a comma at 4, then at 1, for "1,234,567". The index is
    // signed because it runs below zero.
    for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ",");
  }
  // Rounding can leave "-0.00", which must print without its sign.
  const bool isZero = plain.find_first_not_of("0.") == std::string_view::npos;
  return (isNegative && !isZero ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

struct Writer {
  std::string operator()(std::string_view text) const { return std::string(text); }
  // Without a style the default shape leaves an integer as it is; with "F1", 5 becomes "5.0".
  std::string operator()(int64_t number) const { return Reshape(fmt::to_string(number), shape.value_or(Shape{})); }

  template <std::floating_point T>
  std::string operator()(T number) const {
    // fmt rounds to the most decimals allowed, then `Reshape` drops spare zeros: 1.5 in "0.0#"
    // goes from "1.50" to "1.5".
    if (shape) return Reshape(fmt::format("{:.{}f}", number, shape->maxDecimals), *shape);
    // Zero is written apart so that negative zero has no sign.
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, std::is_same_v<T, float> ? 7 : 15);
  }

  std::optional<Shape> shape;
};

/// The text for what stands between a pair of braces.
std::optional<std::string> FillField(std::string_view field, std::span<const FormatArg> args) {
  const size_t colon = field.find(':');
  const std::optional<size_t> index = ParseCount(field.substr(0, colon));
  if (!index || *index >= args.size()) return std::nullopt;
  Writer writer;
  // An empty style, as in "{0:}", counts as none.
  if (colon != std::string_view::npos && colon + 1 < field.size()) {
    writer.shape = ParseShape(field.substr(colon + 1));
    if (!writer.shape) return std::nullopt;
  }
  return std::visit(writer, args[*index].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  while (!pattern.empty()) {
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      // Drops the first brace of the pair; the second is copied by the common lines below.
      pattern.remove_prefix(1);
    } else if (pattern.starts_with('{')) {
      const size_t close = pattern.find('}');
      const auto filled =
          close == std::string_view::npos ? std::nullopt : FillField(pattern.substr(1, close - 1), args);
      // If nothing was filled, only the "{" is copied and scanning goes on right after it. In
      // "{x{0}" the inner field is therefore still filled.
      if (filled) {
        text += *filled;
        pattern.remove_prefix(close + 1);
        continue;
      }
    }
    text += pattern.front();
    pattern.remove_prefix(1);
  }
  return text;
}

}  // namespace pomble
