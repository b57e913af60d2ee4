#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomble::server {

/// The parameters of one request. Each getter refuses the request when its value is missing or out of bounds.
class Request {
 public:
  static constexpr std::size_t kMaxTextBytes = 8192;

  Request() = default;
  Request(std::initializer_list<std::pair<const std::string, std::string>> values) : values_(values) {}

  /// Nothing unless `json` is an object whose members are all texts or null.
  static std::optional<Request> Parse(std::string_view json);

  /// A missing or null text reads as empty.
  std::string_view Text(std::string_view key) const;
  int Int(std::string_view key, int min = 0, int max = std::numeric_limits<int>::max()) const;
  bool Flag(std::string_view key) const { return Int(key, 0, 1) == 1; }
  std::int64_t Id(std::string_view key) const;
  /// Comma-joined ids. Only 0, which marks an empty slot, may appear twice.
  std::vector<std::int64_t> Ids(std::string_view key) const;
  /// The same for ids of table rows, which fit an int.
  std::vector<int> RowIds(std::string_view key) const;
  /// A JSON object of counts by id, such as {"1":30}, or such an object under `member` of another.
  std::map<int, int> Counts(std::string_view key, int maxCount, std::string_view member = {}) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace pomble::server
