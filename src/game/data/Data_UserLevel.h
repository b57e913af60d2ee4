#pragma once

#include "game/data/TableFront.h"
#include "model/tables/EconomyRows.h"

namespace pomble {

struct Data_UserLevel : TableFront<Data_UserLevel, UserLevelRow> {
  /// A level above the top gives the top row.
  static Shared<Data_UserLevel> GetData(int level);
  static Shared<Data_UserLevel> max();
  /// The level that a follower total gives, never below `curLevel`.
  static int GetUserLevel(int curLevel, int totalFollower);

  /// The level at which something opens, or -1.
  static int GetTotemStepUnlockLevel(int step);
  static int GetItemSlotUnlockLevel(int slotIndex);
  static int GetTotemUpgradeUnlockLevel(int totemLevel);

  /// Refills `curList` with the levels that bring a new title.
  static SharedList<Data_UserLevel>& GetTitleList();
  static SharedList<Data_UserLevel>& curList();
};

}  // namespace pomble
