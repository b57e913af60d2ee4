#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/tables/TableType.h"

namespace pomble {

struct GameTables;

/// The game's copy of the static tables, and their cache files in the data folder.
class DataManager {
 public:
  /// For the functions in model/rules.
  static const GameTables& tables();

  /// Takes the texts of a successful sync reply, in sync order: a table with text is read and cached, any other is read
  /// from its cache file. False when such a file is missing. The timestamp is then forgotten, so that one more sync
  /// brings every table.
  [[nodiscard]] static bool Apply(const std::array<std::string, kTableInfos.size()>& texts, std::string_view timestamp);
  /// What a sync request sends: the stored timestamp, or "[]".
  static std::string timestamp();

  /// Reads assets/tables directly, for tests and developer scenes that run without a server.
  static void LoadPackaged();
  static void ReadCsv(TableType type, std::string_view text);

  static std::filesystem::path GetFilePath(TableType type);
  /// False when the cache file cannot be read. An empty file changes nothing.
  static bool Load(TableType type);
  /// Replaces the cache file whole or not at all.
  static bool Save(TableType type, std::string_view text);
};

}  // namespace pomble
