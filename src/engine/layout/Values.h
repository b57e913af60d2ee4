/*
 * Declares one parser per value type under a shared name, and a template that reads a
 * space-separated list by handing its words to the parser of the element type. An empty text is an
 * empty list.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/Binder.h"

namespace pomble {

/// The pieces between separators, without empty ones.
std::vector<std::string_view> SplitWords(std::string_view text, char separator = ' ');

// Each answers whether all of `text` was a value of that type.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, FloatRange& value);
bool ParseValue(std::string_view text, Color& value);
bool ParseValue(std::string_view text, Sprite& value);
bool ParseValue(std::string_view text, Ease& value);
bool ParseValue(std::string_view text, Curve& value);
bool ParseValue(std::string_view text, std::vector<Vec2>& values);
bool ParseSpot(std::string_view text, Vec2& value);

// Stands after the overloads, because those for built-in types are found only if declared before
// it. A list of Vec2 takes the non-template overload above.
template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view word : SplitWords(text)) {
    if (!ParseValue(word, values.emplace_back())) return false;
  }
  return true;
}

}  // namespace pomble
