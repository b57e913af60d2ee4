#pragma once

#include <optional>
#include <string_view>

#include "model/Json.h"

namespace pomble {

/// A record that the SDK has written, or none for a text that is empty or no such record.
template <class T>
std::optional<T> ReadSdkRecord(std::string_view text) {
  if (text.empty()) return std::nullopt;
  try {
    return ParseJson<T>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace pomble
