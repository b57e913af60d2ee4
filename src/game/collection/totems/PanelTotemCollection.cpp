/*
 * Supplies the totems' lists and tallies to the shared collection panel and answers the taps on
 * them. OnCreate builds the album's data before any list is read from it. A tapped slot opens the
 * set's page, and a reward button asks the server, whose answer decides whether the reward flies
 * or the row is merely marked as paid.
 */
#include "game/collection/totems/PanelTotemCollection.h"

#include "game/collection/totems/CellGroupTotemCollection.h"
#include "game/collection/totems/CollectionTotemSlot.h"
#include "game/collection/totems/ItemTotemCollectionSetInfo.h"
#include "game/collection/totems/ViewDataTotemCollectionSetInfo.h"
#include "game/lobby/PanelStatus.h"
#include "game/net/APIConnecter.h"
#include "game/state/UserTotemCollectionData.h"
#include "game/ui/ModuleLoading.h"

namespace pomble {

POMBLE_COMPONENT(PanelTotemCollection);

void PanelTotemCollection::Bind(Binder& bind) {
  PanelCollection::Bind(bind);
  BIND(totemSetInfo);
}

void PanelTotemCollection::OnCreate() {
  ViewDataTotemCollection::UpdateData();
  // Both actions are static, so assigning them here sends the taps of every cell and slot to this
  // panel.
  CellGroupTotemCollection::onClickRewardButton = {this, &PanelTotemCollection::RewardTotemCollection};
  CollectionTotemSlot::OnClick = {this, &PanelTotemCollection::OnClickTotemSlot};
}

Tally PanelTotemCollection::ShowAllGroupedList() {
  groupedScroll->SetData(ViewDataTotemCollection::GetGroupedList());
  groupedScroll->Move(0);
  return ViewDataTotemCollection::tally();
}

Tally PanelTotemCollection::ShowFilteredList(const CollectionFilter& filter) {
  const auto sets = ViewDataTotemCollection::GetFilteredData(filter);
  filteredScroll->SetData(sets);
  filteredScroll->UpdateAll();
  // Counts only the sets that passed the filter, whereas the grouped list reports the tally of the
  // whole album.
  return Tally::Of(sets);
}

void PanelTotemCollection::OnClickTotemSlot(int category, int grade) {
  totemSetInfo->Show(ViewDataTotemCollectionSetInfo::Get(category, grade));
}

void PanelTotemCollection::RewardTotemCollection(int category, Vec2 position) {
  APIConnecter::RewardTotemCollection(category, WhileBusyThen(Guarded([this, category, position](ServerState state) {
                                        if (state == ServerState::Success) ShowReward(position);
                                        if (state == ServerState::AlreadyRewarded) ShowPaidBefore(category);
                                      })));
}

// The set was paid and the answer lost on its way: show it paid, and pay nothing twice.
void PanelTotemCollection::ShowPaidBefore(int category) {
  // Cells ask Rewarded() afresh when they are drawn, so a new entry and a redraw are enough,
  // without UpdateData.
  UserTotemCollectionData::AddRewardedData(category);
  groupedScroll->UpdateAll();
}

void PanelTotemCollection::ShowReward(Vec2 position) {
  groupedScroll->UpdateAll();
  FlyReward(position, ViewDataTotemCollection::RewardAmount);
  PanelStatus::instance->UpdateInfo(true);
}

}  // namespace pomble
