/*
 * Builds a set of tables from CSV text, given in memory or read from a folder. Both ways end in
 * one `Load` per text, with the table's file name put before each error message.
 */
#include "model/tables/GameTables.h"

namespace pomble {

GameTables GameTables::FromTexts(const TableTexts& texts, const ErrorSink& onError) {
  GameTables tables;
  for (const auto& [type, csv] : texts) {
    tables.Load(type, csv, [&](std::string_view message) {
      if (onError) onError(fmt::format("{}: {}", GetTableInfo(type).fileName, message));
    });
  }
  return tables;
}

GameTables GameTables::FromFolder(const std::filesystem::path& folder, const ErrorSink& onError) {
  return FromTexts(ReadTableFolder(folder), onError);
}

void GameTables::Load(TableType type, std::string_view csv, const ErrorSink& onError) {
  // Each table has its own C++ type, so the number is matched by visiting all; a number without a
  // table changes nothing.
  ForEachTable([&](TableType candidate, auto& table) {
    if (candidate == type) table.Load(csv, onError);
  });
}

}  // namespace pomble
