/*
 * Reads and writes ISO 8601 style timestamps and does small sums on them. ParseDateTime takes the
 * text apart from front to back with a DateReader, whose failures add up in one flag that is
 * checked at the end. A text with a zone is shifted to UTC by its offset, and one without is taken
 * as local time. FormatDateTime writes UTC with a "Z".
 */
#include "model/DateTime.h"

#include <fmt/format.h>

#include <ctime>

#include "model/Numbers.h"

namespace pomble {

namespace {

using namespace std::chrono;

/// Takes the pieces of a date off the front of a text.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : text_(text) {}

  bool atEnd() const { return text_.empty(); }
  bool failed() const { return failed_; }

  bool Accept(char c) {
    if (!text_.starts_with(c)) return false;
    text_.remove_prefix(1);
    return true;
  }

  void Expect(char c) { failed_ |= !Accept(c); }

  int Digits(int count, int highest) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
      failed_ |= !atDigit();
      // Goes on after a missing digit, so the value means something only while failed() is false:
      // "7:" read as two digits gives 7 and sets the flag.
      if (atDigit()) value = value * 10 + TakeDigit();
    }
    failed_ |= value > highest;
    return value;
  }

  milliseconds TimeOfDay() {
    milliseconds time = hours(Digits(2, 23));
    Expect(':');
    time += minutes(Digits(2, 59));
    if (Accept(':')) time += seconds(Digits(2, 59));
    if (Accept('.')) {
      failed_ |= !atDigit();
      // The weight runs 100, 10, 1 and then 0, so ".25" adds 250 ms and digits after the third are
      // read but add nothing.
      for (int weight = 100; atDigit(); weight /= 10) time += milliseconds(weight * TakeDigit());
    }
    return time;
  }

  std::optional<minutes> ZoneOffset() {
    if (Accept('Z')) return minutes(0);
    const int sign = Accept('+') ? 1 : Accept('-') ? -1 : 0;
    // No zone at all is not a failure; it tells ParseDateTime to assume local time.
    if (sign == 0) return std::nullopt;
    minutes offset = hours(Digits(2, 23));
    // Accepts "+05", "+0530" and "+05:30"; the last two give 330 minutes.
    if (Accept(':') || !atEnd()) offset += minutes(Digits(2, 59));
    return sign * offset;
  }

 private:
  bool atDigit() const { return !text_.empty() && text_[0] >= '0' && text_[0] <= '9'; }

  int TakeDigit() {
    const int digit = text_[0] - '0';
    text_.remove_prefix(1);
    return digit;
  }

  std::string_view text_;
  bool failed_ = false;
};

DateTime FromLocalTime(DateTime wallClock) {
  // Sets the fraction aside, as time_t and mktime deal in whole seconds here; it is added back at
  // the end.
  const auto whole = floor<seconds>(wallClock);
  const std::time_t asIfUtc = whole.time_since_epoch().count();
  std::tm parts{};
  // Only splits the wall clock into calendar fields without shifting it, so that mktime can read
  // the same fields as local time.
  gmtime_r(&asIfUtc, &parts);
  // Lets mktime work out whether daylight saving applies on that date.
  parts.tm_isdst = -1;
  return sys_seconds(seconds(std::mktime(&parts))) + (wallClock - whole);
}

}  // namespace

// Milliseconds are also the finest part that FormatDateTime writes.
DateTime SystemNow() { return floor<milliseconds>(system_clock::now()); }

std::string FormatDateTime(DateTime time) {
  // Rounding down keeps the time of day from going negative before 1970.
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  const auto fraction = clock.subseconds().count();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count(), fraction ? fmt::format(".{:03}", fraction) : "");
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  DateReader reader(text);
  const year y(reader.Digits(4, 9999));
  reader.Expect('-');
  const month m(reader.Digits(2, 12));
  reader.Expect('-');
  const year_month_day date(y, m, day(reader.Digits(2, 31)));
  const milliseconds timeOfDay = reader.Accept('T') || reader.Accept(' ') ? reader.TimeOfDay() : milliseconds(0);
  const std::optional<minutes> offset = reader.ZoneOffset();
  // Digits lets 31 pass for any month, so date.ok() is what refuses 31 April.
  if (reader.failed() || !reader.atEnd() || !date.ok()) return std::nullopt;

  const DateTime wallClock = sys_days(date) + timeOfDay;
  // A zone ahead of UTC is subtracted: 12:00+02:00 becomes 10:00 UTC.
  return offset ? wallClock - *offset : FromLocalTime(wallClock);
}

double SecondsBetween(DateTime from, DateTime to) { return duration<double>(to - from).count(); }

int WholeSecondsBetween(DateTime from, DateTime to) { return TruncateToInt(SecondsBetween(from, to)); }

// The day begins at midnight UTC, not local midnight.
DateTime StartOfDay(DateTime time) { return floor<days>(time); }

}  // namespace pomble
