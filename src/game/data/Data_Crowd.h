#pragma once

#include "game/data/TableFront.h"
#include "model/tables/LeagueRows.h"

namespace pomble {

struct Data_Crowd : TableFront<Data_Crowd, CrowdRow> {
  static SharedList<Data_Crowd> GetAllGimmick(int leagueID);
  /// One of a league's gimmicks, drawn by weight; it may be nothing.
  static Shared<Data_Crowd> GetGimmick(int leagueID);

  /// One drop, drawn by weight; 0 for none.
  int GetItemID() const;
};

}  // namespace pomble
