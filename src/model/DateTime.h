#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace pomble {

/// An instant in UTC. It starts at 1970-01-01, which serves as "never".
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The machine's own clock.
DateTime SystemNow();

/// Writes "2025-03-09T18:04:05Z", with milliseconds when there are any.
std::string FormatDateTime(DateTime time);

/// Reads an ISO 8601 date with an optional time. A text without "Z" or an offset is in the machine's local time.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// Negative when `to` is the earlier one.
double SecondsBetween(DateTime from, DateTime to);

/// The same, cut toward zero.
int WholeSecondsBetween(DateTime from, DateTime to);

/// The midnight (UTC) with which the day of `time` began.
DateTime StartOfDay(DateTime time);

}  // namespace pomble
