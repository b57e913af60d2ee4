#pragma once

#include <string>
#include <vector>

#include "game/data/TableFront.h"
#include "model/tables/FighterRows.h"

namespace pomble {

struct Data_Tribe : TableFront<Data_Tribe, TribeRow> {
  static int GetAllTribeCount();
  /// One of the tribes that an area fields, its own being twice as likely as earlier ones; nothing when there is none.
  static Shared<Data_Tribe> GetRandomTribe(int areaID);

  /// The tribe's skills. The list stays with the row, in whatever order the last draw shuffled it into.
  std::vector<int>& skillList();
  /// The bonus as rich text, such as a green "+15%".
  std::string GetBonusStatusToString(UnitStatus status) const;

 private:
  std::vector<int> mSkillList;
};

}  // namespace pomble
