/*
 * Appends each event as a line of space-separated fields, led by the time cut to whole seconds.
 */
#include "platform/Attribution.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/io/DataFolder.h"
#include "engine/scene/Time.h"
#include "model/DateTime.h"

namespace pomble {

void Attribution::Track(std::string_view appToken, std::string_view eventToken, double revenue,
                        std::string_view currency) {
  // The file is opened and closed within each call, so no handle stays open between events.
  std::ofstream log(DataFolder::Path(kLogFile), std::ios::app);
  log << FormatDateTime(std::chrono::floor<std::chrono::seconds>(Clock::Now())) << ' ' << appToken << ' ' << eventToken;
  if (!currency.empty()) log << fmt::format(" {} {}", revenue, currency);
  log << '\n';
}

}  // namespace pomble
