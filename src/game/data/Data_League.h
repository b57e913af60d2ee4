#pragma once

#include <string>

#include "game/data/TableFront.h"
#include "model/tables/LeagueRows.h"

namespace pomble {

struct Data_League : TableFront<Data_League, LeagueRow> {
  using TableFront::GetData;
  /// The first league of a stage.
  static Shared<Data_League> GetData(int areaID, int grade);

  /// The followers for a win, with the player's faith bonus and a further fraction.
  int GetWinReward(float bonus) const;
  int GetTierUpReward(float bonus) const;
  std::string GetLeagueName() const;
};

}  // namespace pomble
