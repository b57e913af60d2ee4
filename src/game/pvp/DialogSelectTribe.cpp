/*
 * Marks a tribe in a filtered list and equips it through the server on confirmation. UpdateInfo
 * starts from the equipped tribe, the filter bar reports changes that rebuild the list, and a
 * tapped cell reports its id to SelectTribe. The mark is static, so the list is redrawn after it
 * moves.
 */
#include "game/pvp/DialogSelectTribe.h"

#include "game/collection/CollectionPanelAnimator.h"
#include "game/data/Data_Tribe.h"
#include "game/net/APIConnecter.h"
#include "game/pvp/CellSelectTribe.h"
#include "game/pvp/ItemFilterButtonGroup.h"
#include "game/pvp/ScenePvP.h"
#include "game/state/UserPvPData.h"
#include "game/ui/ModuleLoading.h"

namespace pomble {

POMBLE_COMPONENT(DialogSelectTribe);

void DialogSelectTribe::Bind(Binder& bind) {
  BIND(loopScroll, txtTribeCount, panelAnimator, filterButtonGroup);
  bind.Click("btnSelect", {this, &DialogSelectTribe::OnClick_Select});
  bind.Click("btnBack", {this, &DialogSelectTribe::BackPress});
  filterButtonGroup->OnFilterUpdated = {this, &DialogSelectTribe::OnUiFilterUpdated};
  // The event belongs to the cell class, not to one cell, so the dialog bound last gets the taps.
  CellSelectTribe::OnClickEvent = {this, &DialogSelectTribe::SelectTribe};
}

void DialogSelectTribe::UpdateInfo() {
  SelectTribeID = UserPvPData::me()->SelectTribe;
  panelAnimator->ShowAppearAnimation();
  filterButtonGroup->UpdateUiToFilter();
  ShowFilteredList(filterButtonGroup->currFilter);
  OnShowCallback();
}

void DialogSelectTribe::ShowFilteredList(const TribeFilter& filter) {
  SharedList<Data_Tribe> tribes;
  int usable = 0;
  for (const auto& tribe : Data_Tribe::list()) {
    const int grade = ScenePvP::GetUserTribeGrade(tribe->TribeID);
    if (!filter.Keeps(tribe->Area, grade)) continue;
    tribes.push_back(tribe);
    // Counts the owned among the listed: 12 tribes kept, 5 of them above grade 0, read "5 / 12".
    usable += grade > 0;
  }
  txtTribeCount->SetText(Format("{0} / {1}", usable, tribes.size()));
  loopScroll->SetData(std::move(tribes));
  loopScroll->UpdateAll();
}

void DialogSelectTribe::OnUiFilterUpdated(const TribeFilter& filter) {
  // Captures the filter by value, as the reference may be gone when the animation calls back.
  panelAnimator->ShowFoldAndUnfoldAnimation(Guarded([this, filter] { ShowFilteredList(filter); }));
}

void DialogSelectTribe::SelectTribe(int id) {
  // A tribe without a grade can't be picked, and the old mark stays.
  if (ScenePvP::GetUserTribeGrade(id) <= 0) return;
  SelectTribeID = id;
  loopScroll->UpdateAll();
}

void DialogSelectTribe::OnClick_Select() {
  if (SelectTribeID == UserPvPData::me()->SelectTribe) return Hide();
  APIConnecter::EquipTribe(SelectTribeID, WhileBusy({this, &DialogSelectTribe::Hide}));
}

}  // namespace pomble
