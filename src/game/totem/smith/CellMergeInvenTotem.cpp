/*
 * Draws one cell of the merge picker and passes its taps to the merge panel, which holds the
 * choice and decides which grades match.
 */
#include "game/totem/smith/CellMergeInvenTotem.h"

#include "game/totem/TotemTile.h"
#include "game/totem/smith/ItemSmithTotemMerge.h"
#include "game/totem/smith/ItemTotemMergeInven.h"

namespace pomble {

POMBLE_COMPONENT(CellMergeInvenTotem);

void CellMergeInvenTotem::Bind(Binder& bind) {
  BIND(tile, goCheck, goDisable, goNew);
  node().Get<Button>()->onClick = {this, &CellMergeInvenTotem::OnClick};
}

ItemSmithTotemMerge& CellMergeInvenTotem::panel() const { return *node().GetInParent<ItemTotemMergeInven>()->owner; }

void CellMergeInvenTotem::DisplayItem(const Shared<UserTotemData>& row) {
  mUserTotem = row;
  tile->SetData(row);
  // An ID of 0 is an empty cell, which is neither covered nor answers a tap.
  const bool isCovered = row->ID != 0 && !panel().MatchesGrade(*row);
  goCheck->SetActive(panel().selectDataList.Contains(*row));
  goDisable->SetActive(isCovered);
  goNew->SetActive(row->IsNew > 0 && !isCovered);
}

void CellMergeInvenTotem::OnClick() {
  if (mUserTotem->ID != 0) panel().OnClick_InvenTotem(mUserTotem);
}

}  // namespace pomble
