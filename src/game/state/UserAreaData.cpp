/*
 * Finds the furthest cached area, and joins a record with the tables and the server's time.
 */
#include "game/state/UserAreaData.h"

#include "game/data/DataManager.h"
#include "game/state/ServerClock.h"
#include "model/rules/Formulas.h"

namespace pomble {

Shared<UserAreaData> UserAreaData::GetLastArea() {
  const auto last = std::ranges::max_element(list(), {}, [](const auto& area) { return area->AreaID; });
  // An empty list gives end(), which must be ruled out before the dereference. A highest id of 0
  // or less counts as no area.
  return last != list().end() && (*last)->AreaID > 0 ? *last : nullptr;
}

Shared<Data_Area> UserAreaData::areaData() const { return Data_Area::GetData(AreaID); }

int UserAreaData::GetCooltime(int stageID) const {
  return StageCooldown(DataManager::tables(), *this, stageID, ServerClock::Now());
}

}  // namespace pomble
