#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "server/store/FolderLock.h"

namespace pomble::server {

/// The SQLite file of a data folder. Statements are string literals, prepared once, with every value bound.
class Database {
 public:
  static constexpr int kSchemaVersion = 1;
  static constexpr const char* kFileName = "server.db";

  /// Throws StartError, leaving the file as it is, when it is damaged, foreign or newer.
  explicit Database(const std::filesystem::path& folder);

  /// Rolls back unless it is committed.
  SQLite::Transaction Begin() { return SQLite::Transaction(connection_); }

  /// Runs statements that take no values, such as the ones that set up the connection.
  template <std::size_t N>
  void RunScript(const char (&sql)[N]) {
    connection_.exec(sql);
  }

  template <std::size_t N, class... Values>
  void Run(const char (&sql)[N], const Values&... values) {
    Bind(sql, values...).exec();
  }

  /// Every row of the result. A row is made from its columns in order; give `Columns` for a row of several.
  template <class Row, int Columns = 1, std::size_t N, class... Values>
  std::vector<Row> All(const char (&sql)[N], const Values&... values) {
    SQLite::Statement& statement = Bind(sql, values...);
    std::vector<Row> rows;
    while (statement.executeStep()) rows.push_back(Read<Row>(statement, std::make_integer_sequence<int, Columns>()));
    return rows;
  }

  template <class Row, int Columns = 1, std::size_t N, class... Values>
  std::optional<Row> First(const char (&sql)[N], const Values&... values) {
    auto rows = All<Row, Columns>(sql, values...);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }

  std::int64_t lastInsertId() const { return connection_.getLastInsertRowid(); }

  /// Every row that belongs to accounts, as JSON text in a fixed order, so that two states of the store compare.
  std::string AccountRows();

 private:
  /// A column that takes the type of whatever it initialises.
  struct Cell {
    SQLite::Column column;
    operator int() const { return column.getInt(); }
    operator std::int64_t() const { return column.getInt64(); }
    operator std::string() const { return column.getString(); }
  };

  template <class Row, int... Index>
  static Row Read(SQLite::Statement& statement, std::integer_sequence<int, Index...>) {
    if constexpr (std::is_aggregate_v<Row>) {
      return Row{Cell{statement.getColumn(Index)}...};
    } else {
      return Cell{statement.getColumn(0)}.operator Row();
    }
  }

  template <class... Values>
  SQLite::Statement& Bind(const char* sql, const Values&... values) {
    SQLite::Statement& statement = statements_.try_emplace(sql, connection_, sql).first->second;
    statement.tryReset();  // Only repeats the error of a failed earlier run, which was thrown then.
    [[maybe_unused]] int index = 0;
    (statement.bind(++index, values), ...);
    return statement;
  }

  FolderLock lock_;
  SQLite::Database connection_;
  std::unordered_map<const char*, SQLite::Statement> statements_;
};

}  // namespace pomble::server
