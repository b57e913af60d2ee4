/*
 * Turns attribute text into typed values and tells by the result whether the whole text fitted.
 * Numbers go through one strict parser; vectors, ranges and curves split their text into words and
 * build on it. A caller must check the result before using the value, since several overloads
 * write to it before they fail.
 */
#include "engine/layout/Values.h"

#include <algorithm>
#include <charconv>

namespace pomble {
namespace {

template <class T, class... Base>
bool ParseNumber(std::string_view text, T& value, Base... base) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base...);
  // The whole text must be used up: "12px" stops at the p and fails.
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const size_t length = std::min(text.find(separator), text.size());
    if (length > 0) words.push_back(text.substr(0, length));
    // Without a separator left, `length + 1` would pass the end, so it is capped.
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return words;
}

bool ParseValue(std::string_view text, bool& value) {
  value = text == "true" || text == "1";
  return value || text == "false" || text == "0";
}

bool ParseValue(std::string_view text, int& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, float& value) { return ParseNumber(text, value); }

bool ParseValue(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
  std::vector<float> numbers;
  if (!ParseValue(text, numbers) || numbers.empty() || numbers.size() > 2) return false;
  // A single number serves for both axes: "3" gives (3, 3), as front and back are then the same.
  value = {numbers.front(), numbers.back()};
  return true;
}

bool ParseValue(std::string_view text, FloatRange& value) {
  Vec2 ends;
  if (!ParseValue(text, ends)) return false;
  value = {ends.x, ends.y};
  return true;
}

bool ParseValue(std::string_view text, Color& value) {
  unsigned bits = 0;
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
  if (!ParseNumber(text.substr(1), bits, 16)) return false;
  // With eight digits the last two are alpha: "#FF000080" gives red 0xFF0000 and alpha 128 / 255,
  // about 0.5.
  value = text.size() == 7 ? Color::Rgb(bits) : Color::Rgb(bits >> 8, (bits & 255) / 255.0f);
  return true;
}

bool ParseValue(std::string_view text, Sprite& value) {
  value = Sprite::Find(text);
  return value || text.empty();
}

bool ParseValue(std::string_view text, Ease& value) {
  const auto ease = ParseEase(text);
  value = ease.value_or(value);
  return ease.has_value();
}

bool ParseValue(std::string_view text, std::vector<Vec2>& values) {
  std::string plain(text);
  // The separators are interchangeable: "0:1, 2:3" becomes the numbers 0 1 2 3 and then the points
  // (0, 1) and (2, 3).
  std::ranges::replace_if(plain, [](char c) { return c == ':' || c == ','; }, ' ');
  std::vector<float> numbers;
  if (!ParseValue(plain, numbers) || numbers.size() % 2 != 0) return false;
  values.clear();
  for (size_t i = 0; i < numbers.size(); i += 2) values.push_back({numbers[i], numbers[i + 1]});
  return true;
}

bool ParseValue(std::string_view text, Curve& value) {
  // The points must rise strictly in x; two with the same x are refused.
  return ParseValue(text, value.points) &&
         std::ranges::adjacent_find(value.points, std::greater_equal{}, &Vec2::x) == value.points.end();
}

bool ParseSpot(std::string_view text, Vec2& value) {
  // Numbers come first, since a minus sign would be split as a hyphen below. An axis not named
  // stays in the middle: "left" gives (0, 0.5), "top-left" gives (0, 1).
  if (ParseValue(text, value)) return true;
  value = {0.5f, 0.5f};
  for (const std::string_view word : SplitWords(text, '-')) {
    if (word == "left" || word == "right") {
      value.x = word == "right" ? 1 : 0;
    } else if (word == "bottom" || word == "top") {
      value.y = word == "top" ? 1 : 0;
    } else if (word != "center") {
      return false;
    }
  }
  return true;
}

}  // namespace pomble
