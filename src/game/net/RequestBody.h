#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/protocol/RequestType.h"

namespace pomble {

/// The JSON text of a request: an object of texts, in the order in which they were added.
class RequestBody {
 public:
  explicit RequestBody(RequestType type) : mType(type) {}

  RequestBody& Add(std::string_view key, std::string_view value);

  /// Integers, enumerations and flags go as decimal text.
  template <class T>
    requires std::integral<T> || std::is_enum_v<T>
  RequestBody& Add(std::string_view key, T value) {
    return Add(key, std::to_string(static_cast<long long>(value)));
  }

  RequestType type() const { return mType; }
  std::string text() const { return "{" + mMembers + "}"; }

 private:
  RequestType mType;
  std::string mMembers;
};

}  // namespace pomble
