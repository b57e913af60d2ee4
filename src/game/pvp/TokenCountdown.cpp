/*
 * Takes the stored count and the configured limits once, then counts down by itself with each
 * Tick.
 */
#include "game/pvp/TokenCountdown.h"

#include "game/data/Data_Config.h"
#include "game/state/UserPvPData.h"
#include "game/ui/Countdown.h"

namespace pomble {

TokenCountdown TokenCountdown::FromRecord() {
  const auto pvp = UserPvPData::me();
  return {.count = pvp->Token,
          .max = Data_Config::GetInt(ConfigType::PVP_TOKEN_MAX),
          .period = Data_Config::GetInt(ConfigType::PVP_TOKEN_ADD_TIME) * 60,
          .remainTime = pvp->RemainTime()};
}

void TokenCountdown::Tick() {
  // Only an exact 0 adds a token. Once the count is full the period isn't reloaded, so later ticks
  // pass below 0 and add nothing.
  if (--remainTime != 0) return;
  ++count;
  if (!isFull()) remainTime = period;
}

std::string TokenCountdown::CountText() const { return Format("{0}/{1}", count, max); }

std::string TokenCountdown::TimeText() const { return FormatMinutes(remainTime); }

}  // namespace pomble
