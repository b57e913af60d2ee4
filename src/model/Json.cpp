/*
 * Holds the parts of JSON reading that need no template: ParseJsonText turns a text into a tree,
 * and ReadJson then uses FindMember and ReadInteger on it. What ExpectJson rejects surfaces as
 * JsonError.
 */
#include "model/Json.h"

#include <algorithm>

namespace pomble::detail {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Call it on an object only: for another type get_ref throws the library's own type_error, which
// is no JsonError.
const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name) {
  if (const auto exact = object.find(name); exact != object.end()) return &*exact;
  for (const auto& [key, member] : object.get_ref<const nlohmann::json::object_t&>()) {
    if (std::ranges::equal(key, name, {}, LowerAscii, LowerAscii)) return &member;
  }
  return nullptr;
}

void ExpectJson(bool holds, const char* expected) {
  if (!holds) throw JsonError(std::string("expected ") + expected);
}

nlohmann::json ParseJsonText(std::string_view text) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  ExpectJson(!json.is_discarded(), "JSON");
  return json;
}

std::int64_t ReadInteger(const nlohmann::json& json, std::int64_t lowest, std::int64_t highest) {
  ExpectJson(json.is_number_integer(), "a whole number");
  // The parser stores whole numbers without a minus sign as unsigned. Cast to signed first,
  // 18446744073709551615 would become -1 and pass. This branch does not test `lowest`, so that
  // must not be above 0.
  const bool fits = json.is_number_unsigned()
                        ? std::cmp_less_equal(json.get<std::uint64_t>(), highest)
                        : json.get<std::int64_t>() >= lowest && json.get<std::int64_t>() <= highest;
  ExpectJson(fits, "a smaller number");
  return json.get<std::int64_t>();
}

}  // namespace pomble::detail
