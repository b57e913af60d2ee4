/*
 * Sends each message to stderr at warning level, through one logger that is built at the first
 * call.
 */
#include "server/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace pomble::server {

void Log(std::string_view message) {
  static spdlog::logger logger("server", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger.log(spdlog::level::warn, spdlog::string_view_t(message));
}

}  // namespace pomble::server
