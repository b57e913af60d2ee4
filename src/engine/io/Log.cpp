/*
 * Filters messages by one threshold and passes them to a single spdlog logger on standard error.
 * The threshold and the error count are atomics, and the sink has its own lock, so threads need no
 * further order among their calls.
 */
#include "engine/io/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <atomic>
#include <memory>

namespace pomble::Log {
namespace {

std::atomic<Level> threshold = Level::Info;
std::atomic<int> errors = 0;

spdlog::logger& Logger() {
  // Never destroyed, so that the destructors of other statics may still log.
  static auto* const logger = [] {
    auto* made = new spdlog::logger("pomble", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made->set_pattern("%H:%M:%S.%e %^%l%$: %v");
    // spdlog hides debug messages by default. Opening its own filter leaves the decision to
    // `threshold` alone.
    made->set_level(spdlog::level::debug);
    return made;
  }();
  return *logger;
}

}  // namespace

void SetLevel(Level level) { threshold = level; }

bool isEnabled(Level level) { return level >= threshold; }

void Write(Level level, std::string_view message) {
  // Indexed by `Level`, so the order must match that enum.
  static constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                      spdlog::level::err};
  if (level == Level::Error) ++errors;
  // As a string view the message is plain text to spdlog, so braces in it are not taken for
  // placeholders.
  if (isEnabled(level)) Logger().log(kLevels[static_cast<size_t>(level)], spdlog::string_view_t(message));
}

int errorCount() { return errors; }

void ResetErrorCount() { errors = 0; }

}  // namespace pomble::Log
