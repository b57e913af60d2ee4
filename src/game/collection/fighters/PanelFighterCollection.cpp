/*
 * Puts the fighters' data into the shared collection screen. OnCreate takes the snapshot of the
 * album and the handlers of the cells; the base class then asks for the grouped or the filtered
 * list and gets a tally back. A tap on a reward goes to the server, and the answer leads to a new
 * snapshot and a new display.
 */
#include "game/collection/fighters/PanelFighterCollection.h"

#include "game/collection/fighters/CellGroupFighterCollection.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/state/UserFighterCollectionData.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextFavour = 758;
constexpr int kTextFavourGrows = 759;
constexpr int kTextFavourByGrade = 760;
constexpr int kTextFavourInPvP = 741;

void ExplainFavorability() {
  SceneLobby::instance->ShowInfo(ModuleText::Get(kTextFavour),
                                 Format("{0}\n{1}\n{2}", ModuleText::Get(kTextFavourGrows),
                                        ModuleText::Get(kTextFavourByGrade), ModuleText::Get(kTextFavourInPvP)));
}

void ShowDetailedInfo(const ViewDataCollectionIndividualFighter& fighter) {
  SceneLobby::instance->ShowFighterInfo(fighter.GetInfo());
}

}  // namespace

POMBLE_COMPONENT(PanelFighterCollection);

void PanelFighterCollection::Bind(Binder& bind) {
  // The base binds the scrolls, the filter bar and the other shared parts, so an override has to
  // call it.
  PanelCollection::Bind(bind);
  bind.Click("btnFavorability", &ExplainFavorability);
}

void PanelFighterCollection::OnCreate() {
  // The lists read this snapshot, so it has to be there before one is shown.
  ViewDataFighterCollection::UpdateData();
  // These handlers are static and belong to the cell classes, so this one assignment serves all
  // the rows and cells.
  CellGroupFighterCollection::onRewardButtonClicked = {this, &PanelFighterCollection::RewardTribe};
  CellFighterCollection::onClick = &ShowDetailedInfo;
}

Tally PanelFighterCollection::ShowAllGroupedList() {
  groupedScroll->SetData(ViewDataFighterCollection::GetAllGroupData());
  groupedScroll->UpdateAll();
  // Counts the fighters of all tribes, whatever the filter.
  return ViewDataFighterCollection::tally();
}

Tally PanelFighterCollection::ShowFilteredList(const CollectionFilter& filter) {
  const auto fighters = ViewDataFighterCollection::GetFilteredData(filter);
  filteredScroll->SetData(fighters);
  filteredScroll->UpdateAll();
  // Counts just what passed the filter: two collected out of three listed gives 2 of 3.
  return Tally::Of(fighters);
}

void PanelFighterCollection::RewardTribe(int tribeID, Vec2 position) {
  APIConnecter::RewardFighterCollection(tribeID, WhileBusyThen(Guarded([this, tribeID, position](ServerState state) {
                                          // Two answers are handled here; after any other state
                                          // the album stays as it is.
                                          if (state == ServerState::Success) ShowReward(position);
                                          if (state == ServerState::AlreadyRewarded) ShowPaidBefore(tribeID);
                                        })));
}

// The tribe was paid and the answer lost on its way: show it paid, and pay nothing twice.
void PanelFighterCollection::ShowPaidBefore(int tribeID) {
  // The user's record has to be marked first, since UpdateData copies it into the album that the
  // lists are drawn from.
  UserFighterCollectionData::SetTribeAsRewarded(tribeID);
  ViewDataFighterCollection::UpdateData();
  UpdateFilter({});
}

void PanelFighterCollection::ShowReward(Vec2 position) {
  FlyReward(position, ViewDataFighterCollection::RewardAmount);
  // Refreshed before the filter is applied, or the row would be drawn from the old snapshot. The
  // filter passed on is a default one, not the current one.
  ViewDataFighterCollection::UpdateData();
  UpdateFilter({});
}

}  // namespace pomble
