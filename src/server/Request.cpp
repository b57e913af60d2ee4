/*
 * Turns a request's JSON body into a map of texts and reads typed values from it on demand. Parse
 * checks only the shape; limits and number formats are checked when a getter runs. The getters
 * reach their value through Text and throw a Refusal when it is unusable.
 */
#include "server/Request.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <ranges>
#include <set>

#include "server/Refusal.h"

namespace pomble::server {
namespace {

constexpr std::int64_t kMaxInt = std::numeric_limits<int>::max();
constexpr std::int64_t kMaxId = std::numeric_limits<std::int64_t>::max();

// The whole text must be one decimal number. from_chars fails on empty text and on a leading space
// or plus sign, and `stop == end` turns down a tail, as in "12x".
std::int64_t ParseNumber(std::string_view text, std::int64_t min, std::int64_t max) {
  std::int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  Require(error == std::errc() && stop == end && min <= number && number <= max);
  return number;
}

}  // namespace

std::optional<Request> Request::Parse(std::string_view json) {
  auto body = nlohmann::json::parse(json, nullptr, false);
  if (!body.is_object()) return std::nullopt;
  Request request;
  for (auto& [key, value] : body.items()) {
    if (value.is_null()) continue;
    if (!value.is_string()) return std::nullopt;
    request.values_[key] = std::move(value.get_ref<std::string&>());
  }
  return request;
}

// The view points into values_, so it must not outlive the request.
std::string_view Request::Text(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return {};
  Require(found->second.size() <= kMaxTextBytes);
  return found->second;
}

int Request::Int(std::string_view key, int min, int max) const {
  return static_cast<int>(ParseNumber(Text(key), min, max));
}

std::int64_t Request::Id(std::string_view key) const { return ParseNumber(Text(key), 0, kMaxId); }

std::vector<std::int64_t> Request::Ids(std::string_view key) const {
  std::vector<std::int64_t> ids;
  std::set<std::int64_t> seen;
  // Empty text has no pieces and gives an empty list, while "5,,7" is refused for its empty piece.
  for (const auto piece : std::views::split(Text(key), ',')) {
    const auto id = ParseNumber(std::string_view(piece.begin(), piece.end()), 0, kMaxId);
    Require(id == 0 || seen.insert(id).second);
    ids.push_back(id);
  }
  return ids;
}

std::vector<int> Request::RowIds(std::string_view key) const {
  std::vector<int> ids;
  for (const auto id : Ids(key)) {
    Require(id <= kMaxInt);
    ids.push_back(static_cast<int>(id));
  }
  return ids;
}

std::map<int, int> Request::Counts(std::string_view key, int maxCount, std::string_view member) const {
  const auto root = nlohmann::json::parse(Text(key), nullptr, false);
  Require(root.is_object() && (member.empty() || root.contains(member)));
  const auto& object = member.empty() ? root : root.at(member);
  Require(object.is_object());

  std::map<int, int> counts;
  for (const auto& [id, count] : object.items()) {
    // Compared in 64 bits before narrowing, or 4294967297 would pass as 1. maxCount must not be
    // negative: the cast would make it huge.
    Require(count.is_number_unsigned() && count.get<std::uint64_t>() <= static_cast<std::uint64_t>(maxCount));
    // Different keys can name the same id: "1" and "01" both parse to 1, so the second is refused.
    Require(counts.emplace(static_cast<int>(ParseNumber(id, 0, kMaxInt)), count.get<int>()).second);
  }
  return counts;
}

}  // namespace pomble::server
