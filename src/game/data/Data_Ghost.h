#pragma once

#include <cstdint>
#include <string>

#include "game/data/Data_GhostTotem.h"
#include "game/data/TableFront.h"
#include "model/tables/LeagueRows.h"

namespace pomble {

struct UserTotemData;

struct Data_Ghost : TableFront<Data_Ghost, GhostRow> {
  /// Also gives the rival's totem deck its fixed ids.
  static void ReadCsv(std::string_view text);
  static Shared<Data_Ghost> GetDataLeague(int leagueID);
  /// Fills both Ghost decks, and the other players' totems, with what a rival brings.
  static void CreateGhostDeck(int ghostID);
  static Shared<UserTotemData> CreateTotem(std::int64_t id, const Shared<Data_GhostTotem>& row);

  std::string name() const;
};

}  // namespace pomble
