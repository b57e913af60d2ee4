/*
 * Fills a tribe's row by handing its parts to the shared group header, the fighter cells and the
 * favour gauge.
 */
#include "game/collection/fighters/CellGroupFighterCollection.h"

#include "game/collection/fighters/FavorabilityGauge.h"

namespace pomble {

POMBLE_COMPONENT(CellGroupFighterCollection);

void CellGroupFighterCollection::Bind(Binder& bind) {
  CellGroupCollection::Bind(bind);
  BIND(fighterCells, favorability);
}

void CellGroupFighterCollection::DisplayItem(const ViewDataCollectionGroupFighter& tribe) {
  mTribeId = tribe.TribeId;
  ShowGroup(tribe.TitleKey, tribe.tally(), ViewDataFighterCollection::RewardAmount, tribe.Rewarded());
  // The layout sets the number of cells, and the tribe needs at least as many fighters, or at()
  // throws. Cell 0 gets the lowest grade.
  for (size_t i = 0; i < fighterCells.size(); ++i) fighterCells[i]->DisplayItem(tribe.fighters.at(i));
  favorability->Set(tribe.FavorabilityExp);
}

}  // namespace pomble
