#pragma once

#include <cstdint>

#include "game/data/TableFront.h"
#include "model/tables/LeagueRows.h"

namespace pomble {

struct Data_PvPGhost : TableFront<Data_PvPGhost, PvPGhostRow> {
  /// The bot with that user id, or nothing for a real player.
  static Shared<Data_PvPGhost> GetData(std::int64_t uid);
  static Shared<Data_PvPGhost> GetDataByTrophy(int trophy);
};

}  // namespace pomble
