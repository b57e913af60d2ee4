/*
 * Keeps the PvP standings in one table that holds bots and players alike, told apart by ids below
 * or from kFirstPlayerID. Open prepares the settings, the band counts and the bots; KeepSeason
 * then moves the season on and publishes it in the world. Post writes a player's line, which
 * ranks, lists, opponent draws and the season's winners all read. Trophies descending, then uid
 * ascending, is the order shared by ranks, lists and winners, so a change to one must be made in
 * all.
 */
#include "server/rules/Ladder.h"

#include "model/Json.h"
#include "model/rules/Lookups.h"
#include "model/rules/Prices.h"
#include "server/store/Database.h"

namespace pomble::server {
namespace {

// Countries are numbered from 1 to this, as 0 stands for all of them.
constexpr int kCountries = static_cast<int>(Country::CHT);
constexpr std::size_t kBotsToDrawFrom = 4;
constexpr int kSeasonsInHall = 20;

// How many lines each country has in each band of 64 trophies, so that a rank walks along one band only. The counts
// belong to this connection and live in memory: they are made again from the standings at every start, and their
// triggers keep them in step inside the same transactions.
constexpr const char kBands[] = R"(
  PRAGMA temp_store = MEMORY;
  CREATE TEMP TABLE bands (
    country INTEGER NOT NULL, band INTEGER NOT NULL, lines INTEGER NOT NULL, PRIMARY KEY (country, band))
    WITHOUT ROWID;
  INSERT INTO bands SELECT country, trophy >> 6, count(*) FROM standings GROUP BY 1, 2;

  CREATE TEMP TRIGGER bands_after_insert AFTER INSERT ON standings BEGIN
    INSERT INTO bands VALUES (new.country, new.trophy >> 6, 1) ON CONFLICT DO UPDATE SET lines = lines + 1;
  END;
  CREATE TEMP TRIGGER bands_after_delete AFTER DELETE ON standings BEGIN
    UPDATE bands SET lines = lines - 1 WHERE country = old.country AND band = old.trophy >> 6;
  END;
  CREATE TEMP TRIGGER bands_after_update AFTER UPDATE OF country, trophy ON standings
    WHEN old.country != new.country OR old.trophy >> 6 != new.trophy >> 6 BEGIN
    UPDATE bands SET lines = lines - 1 WHERE country = old.country AND band = old.trophy >> 6;
    INSERT INTO bands VALUES (new.country, new.trophy >> 6, 1) ON CONFLICT DO UPDATE SET lines = lines + 1;
  END;
)";

}  // namespace

void Ladder::Open() {
  Database& database = world_.database;
  const std::int64_t today = StartOfDay(world_.now).time_since_epoch().count();
  // IGNORE leaves a season that is already running untouched, so a restart does not begin a new
  // one.
  database.Run("INSERT OR IGNORE INTO settings VALUES ('season', 1), ('seasonStart', ?)", today);
  database.RunScript(kBands);

  // The bots are replaced whole, so one that has left the tables also leaves the standings. The
  // triggers from kBands carry these changes into the counts.
  database.Run("DELETE FROM standings WHERE uid < ?", kFirstPlayerID);
  for (const auto& bot : world_.tables.pvpghost) {
    const int country = bot->GhostID % kCountries + 1;  // So that no country's list is empty.
    const int level = LevelForFollowers(world_.tables, 1, BotFollowers(*bot));
    // Name and comment stay empty here because NameBot fills them in for the reader's language. A
    // bot's season is 0, and HonourWinners admits bots by id instead.
    database.Run("INSERT INTO standings VALUES (?, ?, ?, ?, ?, '', '', 0)", bot->GhostID, country, bot->Trophy,
                 bot->Tier, level);
  }
}

void Ladder::KeepSeason() {
  Database& database = world_.database;
  // At least one day, since the length is a divisor below.
  const std::chrono::days length(std::max(1, ConfigInt(world_.tables, ConfigType::PVP_SEASON_CYCLE)));
  int season = *database.First<int>("SELECT value FROM settings WHERE name = 'season'");
  DateTime start(
      DateTime::duration(*database.First<std::int64_t>("SELECT value FROM settings WHERE name = 'seasonStart'")));

  // Whole seasons only: with a length of 7 days and 15 days gone, two have passed, the start moves
  // on by 14 days and the new season ends in 6. Only the season that was stored gets winners, not
  // those skipped over.
  if (const auto passed = static_cast<int>((world_.now - start) / length); passed > 0) {
    // Must run before the trophies are cut, and with the old season number, or the final order
    // would be lost.
    HonourWinners(season);
    season += passed;
    start += passed * length;
    // Only players above the reset value drop to it. Lower ones and the bots keep their trophies.
    database.Run("UPDATE standings SET trophy = ?1 WHERE uid >= ?2 AND trophy > ?1",
                 ConfigInt(world_.tables, ConfigType::PVP_RESET_TROPHY), kFirstPlayerID);
    database.Run("REPLACE INTO settings VALUES ('season', ?), ('seasonStart', ?)", season,
                 std::int64_t{start.time_since_epoch().count()});
  }
  // Set on every call, also when no season has ended.
  world_.season = season;
  world_.seasonEnd = start + length;
}

// Takes the best line of each country, the lower uid winning a tie. Bots always compete, players
// only if their line carries the season that is ending. The selected columns fill HallOfFameRecord
// in order, and the 0 is the globalwinner mark, which the first and thus highest winner then gets
// as 1.
void Ladder::HonourWinners(int season) {
  auto winners = world_.database.All<HallOfFameRecord, 8>(
      "SELECT ?1, uid, country, tier, level, name, comment, 0 FROM ("
      "  SELECT *, row_number() OVER (PARTITION BY country ORDER BY trophy DESC, uid) AS place"
      "  FROM standings WHERE uid < ?2 OR season = ?1"
      ") WHERE place = 1 ORDER BY trophy DESC, uid",
      season, kFirstPlayerID);
  if (!winners.empty()) winners.front().globalwinner = 1;
  for (const auto& winner : winners) {
    world_.database.Run("INSERT INTO hall_of_fame VALUES (?, ?)", season, WriteJson(winner));
  }
}

// Inserts the line or updates it, and the WHERE spares the write when nothing has changed. A
// player without a fight this season is posted with season 0, which keeps them out of
// HonourWinners.
void Ladder::Post(const UserInfoRecord& user, const PvPState& pvp) {
  world_.database.Run(
      "INSERT INTO standings VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT DO UPDATE"
      " SET (country, trophy, tier, level, name, comment, season) = (?2, ?3, ?4, ?5, ?6, ?7, ?8)"
      " WHERE (country, trophy, tier, level, name, comment, season) != (?2, ?3, ?4, ?5, ?6, ?7, ?8)",
      user.UserID, user.Country, pvp.Trophy, pvp.Tier, user.Level, user.Name, user.Comment,
      pvp.SeasonPlayCount > 0 ? pvp.Season : 0);
}

// The bands above count whole, then the walks go along the asker's band and its equals. The last term leaves out the
// asker's own line, which may be out of date.
int Ladder::Rank(std::int64_t uid, int trophy, int country) {
  if (country == 0) {
    // For 100 trophies the band is 1, covering 64 to 127: bands from 2 up are summed, then lines
    // with 101 to 127 are counted, then those with exactly 100 and a lower uid.
    return *world_.database.First<int>(
        "SELECT 1 + (SELECT coalesce(sum(lines), 0) FROM bands WHERE band > ?2 >> 6)"
        " + (SELECT count(*) FROM standings WHERE trophy > ?2 AND trophy < ((?2 >> 6) + 1) << 6)"
        " + (SELECT count(*) FROM standings WHERE trophy = ?2 AND uid < ?1)"
        " - (SELECT count(*) FROM standings WHERE uid = ?1 AND trophy > ?2)",
        uid, trophy);
  }
  // The same sum within one country; the own line is subtracted only if it stands in that country,
  // as otherwise it was not counted.
  return *world_.database.First<int>(
      "SELECT 1 + (SELECT coalesce(sum(lines), 0) FROM bands WHERE country = ?3 AND band > ?2 >> 6)"
      " + (SELECT count(*) FROM standings WHERE country = ?3 AND trophy > ?2 AND trophy < ((?2 >> 6) + 1) << 6)"
      " + (SELECT count(*) FROM standings WHERE country = ?3 AND trophy = ?2 AND uid < ?1)"
      " - (SELECT count(*) FROM standings WHERE country = ?3 AND uid = ?1 AND trophy > ?2)",
      uid, trophy, country);
}

// Ranks start at 1, so firstRank 11 skips ten lines. Each line's rank is its position, so equal
// trophies still get different ranks, as in Rank.
std::vector<RankRecord> Ladder::Lines(int country, int firstRank, int count, Country language) {
  constexpr int kColumns = 6;
  std::vector<RankRecord> lines;
  if (country == 0) {
    lines = world_.database.All<RankRecord, kColumns>(
        "SELECT uid, name, comment, level, trophy, tier FROM standings ORDER BY trophy DESC, uid LIMIT ? OFFSET ?",
        count, firstRank - 1);
  } else {
    lines = world_.database.All<RankRecord, kColumns>(
        "SELECT uid, name, comment, level, trophy, tier FROM standings WHERE country = ?"
        " ORDER BY trophy DESC, uid LIMIT ? OFFSET ?",
        country, count, firstRank - 1);
  }
  for (RankRecord& line : lines) {
    line.rank = firstRank++;
    NameBot(world_.tables, line, language);
  }
  return lines;
}

std::vector<HallOfFameRecord> Ladder::HallOfFame(Country language) {
  std::vector<HallOfFameRecord> winners;
  // The limit counts winners, not seasons. Within a season, rowid keeps the order in which
  // HonourWinners inserted them, highest trophies first.
  for (const auto& json : world_.database.All<std::string>(
           "SELECT json FROM hall_of_fame ORDER BY season DESC, rowid LIMIT ?", kSeasonsInHall * kCountries)) {
    NameBot(world_.tables, winners.emplace_back(ParseJson<HallOfFameRecord>(json)), language);
  }
  return winners;
}

// The wider range is tried only when the narrow one holds no account, and a bot comes last.
std::int64_t Ladder::DrawOpponent(std::int64_t self, int trophy, std::int64_t last) {
  for (const auto range : {ConfigType::PVP_TROPHY_SEARCH_RANGE, ConfigType::PVP_TROPHY_SEARCH_RANGE_MAX}) {
    if (const auto account = DrawAccount(self, trophy, last, ConfigInt(world_.tables, range))) return *account;
  }
  return DrawBot(trophy, last);
}

std::optional<std::int64_t> Ladder::DrawAccount(std::int64_t self, int trophy, std::int64_t last, int range) {
  // Widened to 64 bits so that a large range cannot overflow. Both ends count: 1000 trophies with
  // a range of 100 search 900 to 1100.
  const std::int64_t lowest = std::int64_t{trophy} - range;
  const std::int64_t highest = std::int64_t{trophy} + range;
  const int count = *world_.database.First<int>(
      "SELECT count(*) FROM standings INDEXED BY standings_by_trophy"
      " WHERE trophy BETWEEN ? AND ? AND uid >= ? AND uid != ? AND uid != ?",
      lowest, highest, kFirstPlayerID, self, last);
  if (count == 0) return std::nullopt;
  // The conditions must stay the same as in the count above, or the drawn offset could point past
  // the last match.
  return world_.database.First<std::int64_t>(
      "SELECT uid FROM standings INDEXED BY standings_by_trophy"
      " WHERE trophy BETWEEN ? AND ? AND uid >= ? AND uid != ? AND uid != ? LIMIT 1 OFFSET ?",
      lowest, highest, kFirstPlayerID, self, last, world_.dice.Between(0, count - 1));
}

// Draws from the four bots nearest in trophies: at 100, bots with 10, 40, 90, 95 and 300 leave out
// the 300. Ties keep the table's order. The table must hold a bot other than `last`, as Pick needs
// something to choose from.
std::int64_t Ladder::DrawBot(int trophy, std::int64_t last) {
  auto bots = world_.tables.pvpghost.Where([&](const PvPGhostRow& bot) { return bot.GhostID != last; });
  std::ranges::stable_sort(bots, {}, [&](const auto& bot) { return std::abs(bot->Trophy - trophy); });
  bots.resize(std::min(bots.size(), kBotsToDrawFrom));
  return world_.dice.Pick(bots)->GhostID;
}

}  // namespace pomble::server
