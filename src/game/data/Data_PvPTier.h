#pragma once

#include <string>

#include "game/data/TableFront.h"
#include "model/tables/LeagueRows.h"

namespace pomble {

struct Data_PvPTier : TableFront<Data_PvPTier, PvPTierRow> {
  /// An id above the top tier's gives the top tier.
  static Shared<Data_PvPTier> GetData(int tierID);
  static Shared<Data_PvPTier> GetDataByTrophy(int trophy);
  static Shared<Data_PvPTier> min();
  static Shared<Data_PvPTier> max();

  std::string TierName() const;
};

}  // namespace pomble
