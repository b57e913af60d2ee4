/*
 * Opens the SQLite file of a data folder after checking it, and exports the account tables as JSON
 * text. The constructor takes the folder's lock first; then Open inspects a file that has
 * contents, sets up the writable connection and creates the schema where there is none. SQLite
 * errors on that path reach the caller as StartError. AccountRows runs fixed queries through the
 * statement cache that Bind keeps in the header.
 */
#include "server/store/Database.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <utility>

#include "server/ServerOptions.h"

namespace pomble::server {
namespace {

// Stored in the file together with the schema. Inspect refuses a file that has a schema under
// another id.
constexpr int kApplicationId = 0x506F6D62;  // "Pomb"

// What is searched across accounts has columns; the rest of an account is JSON, one row a section.
constexpr const char* kSchema = R"(
  CREATE TABLE settings (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;

  CREATE TABLE accounts (uid INTEGER PRIMARY KEY);

  CREATE TABLE identities (
    platform INTEGER NOT NULL, token_hash TEXT NOT NULL, uid INTEGER NOT NULL REFERENCES accounts,
    PRIMARY KEY (platform, token_hash)) WITHOUT ROWID;
  CREATE INDEX identities_by_account ON identities (uid);

  CREATE TABLE sessions (id INTEGER PRIMARY KEY, uid INTEGER NOT NULL REFERENCES accounts, sid_hash TEXT NOT NULL);
  CREATE INDEX sessions_by_account ON sessions (uid);

  CREATE TABLE sections (
    uid INTEGER NOT NULL REFERENCES accounts, name TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (uid, name));

  CREATE TABLE totems (
    id INTEGER PRIMARY KEY, uid INTEGER NOT NULL REFERENCES accounts, sold INTEGER NOT NULL, json TEXT NOT NULL);
  CREATE INDEX totems_by_account ON totems (uid, sold);

  CREATE TABLE orders (
    order_hash TEXT PRIMARY KEY, uid INTEGER NOT NULL REFERENCES accounts, goods INTEGER NOT NULL,
    totems TEXT NOT NULL) WITHOUT ROWID;

  CREATE TABLE standings (
    uid INTEGER PRIMARY KEY, country INTEGER NOT NULL, trophy INTEGER NOT NULL, tier INTEGER NOT NULL,
    level INTEGER NOT NULL, name TEXT NOT NULL, comment TEXT NOT NULL, season INTEGER NOT NULL);
  CREATE INDEX standings_by_trophy ON standings (trophy DESC);
  CREATE INDEX standings_by_country ON standings (country, trophy DESC);

  CREATE TABLE hall_of_fame (season INTEGER NOT NULL, json TEXT NOT NULL);
)";

/// The tables of accounts, each with its rows in the order of its key.
constexpr std::array<std::pair<const char*, const char*>, 6> kAccountTables{{
    {"accounts", "SELECT uid FROM accounts ORDER BY uid"},
    {"identities", "SELECT platform, token_hash, uid FROM identities ORDER BY platform, token_hash"},
    {"sessions", "SELECT id, uid, sid_hash FROM sessions ORDER BY id"},
    {"sections", "SELECT uid, name, json FROM sections ORDER BY uid, name"},
    {"totems", "SELECT id, uid, sold, json FROM totems ORDER BY id"},
    {"orders", "SELECT order_hash, uid, goods, totems FROM orders ORDER BY order_hash"},
}};

// Integers stay JSON numbers and the rest becomes text. That covers the account tables, whose
// columns are all INTEGER or TEXT and hold no NULL.
nlohmann::ordered_json ReadColumn(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt64();
  return column.getString();
}

int Pragma(SQLite::Database& connection, const char* sql) { return connection.execAndGet(sql).getInt(); }

/// Looks at an existing file through a connection that cannot change it.
void Inspect(const std::filesystem::path& file) {
  SQLite::Database connection(file.string(), SQLite::OPEN_READONLY);
  // A file without any table has nothing to protect. It passes, and Open can still create the
  // schema in it.
  if (Pragma(connection, "SELECT count(*) FROM sqlite_schema") == 0) return;
  // Open catches this and puts the text in the brackets of its own message.
  if (Pragma(connection, "PRAGMA application_id") != kApplicationId) throw SQLite::Exception("it is not this game's");
  // A StartError of its own, so that a newer file is not reported as damaged. With kSchemaVersion
  // at 1, a file of version 2 stops here.
  if (Pragma(connection, "PRAGMA user_version") > Database::kSchemaVersion) {
    throw StartError(fmt::format("{} was saved by a newer Pomble League. It has been left as it is.", file.string()));
  }
  // The argument ends the check at the first problem. A sound file gives the single row "ok",
  // otherwise the row describes the problem.
  const std::string verdict = connection.execAndGet("PRAGMA quick_check(1)").getString();
  if (verdict != "ok") throw SQLite::Exception(verdict);
}

SQLite::Database Open(const std::filesystem::path& file) try {
  // A missing file cannot be opened read-only, and an empty one has nothing to check.
  if (std::filesystem::exists(file) && std::filesystem::file_size(file) > 0) Inspect(file);
  SQLite::Database connection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // SQLite ignores a change of foreign_keys inside a transaction, so this comes before the one
  // below. The setting lasts only as long as the connection and must be made at each start.
  connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
  // A new SQLite file has version 0, so 0 means that the schema was never committed.
  if (Pragma(connection, "PRAGMA user_version") == 0) {
    // Tables, id and version become visible together. If this breaks off, the version is still 0
    // and the next start creates everything again.
    SQLite::Transaction transaction(connection);
    connection.exec(kSchema);
    connection.exec(
        fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}", kApplicationId, Database::kSchemaVersion));
    transaction.commit();
  }
  return connection;
} catch (const SQLite::Exception& error) {
  throw StartError(
      fmt::format("{} is damaged or cannot be opened ({}). It has been left as it is.", file.string(), error.what()));
}

}  // namespace

// lock_ is declared before connection_, so a folder in use is refused before its database is
// opened, and the lock is let go only after the connection has closed.
Database::Database(const std::filesystem::path& folder) : lock_(folder), connection_(Open(folder / kFileName)) {}

// Ordered JSON keeps the tables as kAccountTables lists them, and each query sorts by key, so
// equal contents give equal text. A store with the single account 7 and nothing else begins
// {"accounts":[[7]],"identities":[].
std::string Database::AccountRows() {
  nlohmann::ordered_json tables = nlohmann::ordered_json::object();
  for (const auto& [table, sql] : kAccountTables) {
    // Bind finds statements by the address of their SQL. The pointers in kAccountTables do not
    // change, so a later call reuses the prepared statements.
    SQLite::Statement& statement = Bind(sql);
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    while (statement.executeStep()) {
      // The reference holds only until the next row is added, so each row is filled before then.
      nlohmann::ordered_json& row = rows.emplace_back(nlohmann::ordered_json::array());
      for (int index = 0; index < statement.getColumnCount(); ++index)
        row.push_back(ReadColumn(statement.getColumn(index)));
    }
    tables[table] = std::move(rows);
  }
  // By default dump throws on text that is not valid UTF-8. This handler writes a replacement
  // character instead.
  return tables.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace pomble::server
