#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pomble::drive {

/// One line of an input script.
struct Step {
  /// The command and its arguments.
  std::vector<std::string> words;
  /// "file:line".
  std::string origin;
};

/// tests/play, in the source tree that this program's assets come from.
std::filesystem::path ScriptsFolder();

/// The steps of a script file, with those of the files it includes in their places. Throws Failure.
std::vector<Step> ReadScript(const std::filesystem::path& file);

}  // namespace pomble::drive
