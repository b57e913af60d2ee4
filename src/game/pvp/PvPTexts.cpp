/*
 * Builds the league's short texts from numbered ModuleText entries. Times come in as whole seconds
 * and are cut to whole units by integer division, so they are not rounded up.
 */
#include "game/pvp/PvPTexts.h"

#include <array>

#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextHoursMinutes = 186;
constexpr int kTextMinutesSeconds = 190;
constexpr int kTextRank = 706;
constexpr int kTextLocal = 727;
constexpr int kTextGlobal = 728;
constexpr int kTextSeasonEnds = 730;
constexpr int kTextDaysHours = 731;
constexpr int kTextHoursAgo = 736;
constexpr int kTextMinutesAgo = 737;
constexpr int kTextJustNow = 738;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Indexed by the value of Country, so the order has to match that enum; at() throws for a value
// beyond the end.
constexpr std::array kCountryCodes{"None", "KR", "US", "JP", "CHS", "CHT"};

// 90061 seconds give 1 day and 1 hour. The limits are strict, so exactly 86400 seconds still read
// as 24 hours and 0 minutes.
std::string SpanText(int seconds) {
  if (seconds <= 0) return "-";
  if (seconds > kDay) return ModuleText::GetFormat(kTextDaysHours, seconds / kDay, seconds % kDay / kHour);
  if (seconds > kHour) return ModuleText::GetFormat(kTextHoursMinutes, seconds / kHour, seconds % kHour / kMinute);
  return ModuleText::GetFormat(kTextMinutesSeconds, seconds / kMinute, seconds % kMinute);
}

}  // namespace

std::string ScopeName(Country scope) {
  if (scope == Country::None) return ModuleText::Get(kTextGlobal);
  return ModuleText::GetFormat(kTextLocal, kCountryCodes.at(static_cast<size_t>(scope)));
}

std::string RankText(int rank) {
  return rank == 0 ? ModuleText::Get(kTextNoRecord) : ModuleText::GetFormat(kTextRank, rank);
}

std::string SeasonTimeText(int secondsLeft) {
  return Format("{0} {1}", ModuleText::Get(kTextSeasonEnds), SpanText(secondsLeft));
}

std::string AgeText(int seconds) {
  // 59 seconds are just now and 3599 are 59 minutes. Hours are the largest unit, so two days read
  // as 48 hours.
  if (seconds < kMinute) return ModuleText::Get(kTextJustNow);
  if (seconds < kHour) return ModuleText::GetFormat(kTextMinutesAgo, seconds / kMinute);
  return ModuleText::GetFormat(kTextHoursAgo, seconds / kHour);
}

}  // namespace pomble
