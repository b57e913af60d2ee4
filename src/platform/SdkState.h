#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/Fields.h"

namespace pomble {

/// What the SDK's stand-in remembers between runs. It has a file of its own, since the game wipes its settings.
struct SdkState {
  /// A missing file gives a blank state. So does a damaged one, which is kept as "<name>.damaged".
  static SdkState Load(const std::filesystem::path& file);
  /// Only the user may read the file, because the tokens in it are the keys to the accounts.
  void Save(const std::filesystem::path& file) const;

  std::vector<std::string> consents;
  /// The token of each platform's identity, by platform name.
  std::map<std::string, std::string> identities;
  /// Percent, by achievement id.
  std::map<std::string, int> achievements;
  /// The best score, by leaderboard id.
  std::map<std::string, int> scores;

  POMBLE_FIELDS(consents, identities, achievements, scores)
};

}  // namespace pomble
