#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/protocol/ReplyRows.h"
#include "server/World.h"
#include "server/store/Account.h"

namespace pomble::server {

/// The PvP standings of the bots and of every account that has fought, and the seasons that they go through.
/// Country 0 means all countries. Of two with equal trophies, the lower id ranks first.
class Ladder {
 public:
  explicit Ladder(World& world) : world_(world) {}

  /// At start-up: begins the first season in a new database, and enters the bots as the tables now have them.
  void Open();
  /// Fills in the world's season. When one has ended, honours its winners and cuts the trophies down.
  void KeepSeason();

  void Post(const UserInfoRecord& user, const PvPState& pvp);

  /// The rank that these trophies give, whether or not their owner is on the ladder.
  int Rank(std::int64_t uid, int trophy, int country = 0);
  /// The lines from `firstRank` on, with the bots named in `language`.
  std::vector<RankRecord> Lines(int country, int firstRank, int count, Country language);
  std::vector<HallOfFameRecord> HallOfFame(Country language);

  /// Someone near these trophies: another account when there is one, else a bot. Never `self` or `last`.
  std::int64_t DrawOpponent(std::int64_t self, int trophy, std::int64_t last);

 private:
  void HonourWinners(int season);
  std::optional<std::int64_t> DrawAccount(std::int64_t self, int trophy, std::int64_t last, int range);
  std::int64_t DrawBot(int trophy, std::int64_t last);

  World& world_;
};

/// Fills in the `name` and `comment` of a bot, which are text keys in its row. Leaves a player's line alone.
template <class Line>
void NameBot(const GameTables& tables, Line& line, Country language) {
  const auto bot = line.uid < kFirstPlayerID ? tables.pvpghost.Find(static_cast<int>(line.uid)) : nullptr;
  if (!bot) return;
  if (const auto text = tables.text.Find(bot->Name)) line.name = text->GetText(language);
  if (const auto text = tables.text.Find(bot->Comment)) line.comment = text->GetText(language);
}

}  // namespace pomble::server
