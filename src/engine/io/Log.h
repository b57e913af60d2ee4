#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

/// The program's log, written to standard error. Safe to call from any thread.
namespace pomble::Log {

enum class Level { Debug, Info, Warn, Error };

/// Hides messages below `level`. The default is `Info`.
void SetLevel(Level level);
bool isEnabled(Level level);
void Write(Level level, std::string_view message);

/// Errors logged since the last reset. Tests and scripted runs fail when it is not zero.
int errorCount();
void ResetErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> pattern, Args&&... args) {
  if (isEnabled(Level::Debug)) Write(Level::Debug, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Warn, fmt::format(pattern, std::forward<Args>(args)...));
}

/// For faults of the program or its assets. What the outside world may do at any time, such as a failed request, is
/// a warning.
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace pomble::Log
