/*
 * Converts number lists to and from comma-separated text, unescapes line breaks, maps platform
 * names to numbers and waits for animations.
 */
#include "game/core/SUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "model/Numbers.h"

namespace pomble::SUtil {
namespace {

int ParseInt(std::string_view text) {
  if (const auto value = ParseNumber<int>(text)) return *value;
  throw std::invalid_argument(fmt::format("'{}' is not a number", text));
}

}  // namespace

// The loop also ends when the animator is gone, so a caller must not assume that the clip was
// played through.
Routine WaitForComplete(Ref<Animator> animator, float targetTime) {
  co_await EndOfFrame();
  while (animator && animator->normalizedTime() < targetTime) co_await NextFrame();
}

std::string ListToStr(const std::vector<int>& values) { return fmt::to_string(fmt::join(values, ",")); }

std::string ListToStr(const std::vector<int64_t>& values) { return fmt::to_string(fmt::join(values, ",")); }

// The old values are cleared before parsing, so a throw leaves the pieces read so far: "3,x" ends
// with just 3 in the list.
void StrToList(std::string_view text, std::vector<int>& values) {
  if (text.empty()) return;
  values.clear();
  // The bound is inclusive so that a piece after a trailing comma is still parsed, as an empty
  // one. After the last piece, end is text.size() and start moves one past it, which ends the
  // loop.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(',', start), text.size());
    values.push_back(ParseInt(text.substr(start, end - start)));
    start = end + 1;
  }
}

std::string BreakLines(std::string text) {
  constexpr std::string_view kEscape = "\\n";
  for (size_t at = text.find(kEscape); at != std::string::npos; at = text.find(kEscape, at)) {
    text.replace(at, kEscape.size(), "\n");
  }
  return text;
}

// The match is exact, including case.
int GetPlatformID(std::string_view name) {
  if (name == "GOOGLE") return 2;
  if (name == "APPLE") return 3;
  if (name == "FACEBOOK") return 4;
  return 1;
}

}  // namespace pomble::SUtil
