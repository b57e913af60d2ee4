/*
 * Leads between the two doors and the albums behind them, with SetState keeping mCurrState and the
 * visible panel in step. UpdateInfo refreshes the data and ends at the doors, Select opens an
 * album, and BackPress goes back one step at a time. The sound is muffled on the way in and
 * restored when BackPress leaves from the doors.
 */
#include "game/collection/DialogCollection.h"

#include "game/collection/PanelCollection.h"
#include "game/collection/PanelCollectionSelect.h"
#include "game/collection/fighters/ViewDataFighterCollection.h"
#include "game/collection/totems/ItemTotemCollectionSetInfo.h"
#include "game/collection/totems/ViewDataTotemCollection.h"
#include "game/core/SoundManager.h"
#include "game/lobby/PanelStatus.h"

namespace pomble {
namespace {

constexpr float kMuffleTime = 1;
constexpr float kCoinBarTime = 0.2f;

}  // namespace

POMBLE_COMPONENT(DialogCollection);

void DialogCollection::Bind(Binder& bind) {
  BIND(goScreens, selectPanel, fighterPanel, totemPanel, totemSetInfo, goReddotFighter, goReddotTotem);
  bind.Click("btnBack", {this, &DialogCollection::BackPress});
  selectPanel->OnSelectFighter = {this, &DialogCollection::SelectFighter};
  selectPanel->OnSelectTotem = {this, &DialogCollection::SelectTotem};
}

void DialogCollection::UpdateInfo() {
  // Both refreshes come first, since the progress and the red dots below are read from this data.
  ViewDataFighterCollection::UpdateData();
  ViewDataTotemCollection::UpdateData();
  SoundManager::instance()->SetToLowPassSnapshot(kMuffleTime);
  selectPanel->SetTotemProgress(ViewDataTotemCollection::GetProgress());
  selectPanel->SetFighterProgress(ViewDataFighterCollection::GetProgress());
  goScreens->SetActive(true);
  ShowSelectPanel();
}

void DialogCollection::ShowInfo() {
  goScreens->SetActive(true);
  // The dialog that was above has set the bar its own way, and rewards need a counter to fly to.
  PanelStatus::instance->HideProfile(kCoinBarTime);
  if (!selectPanel->node().activeSelf()) PanelStatus::instance->ShowCoinGroup(kCoinBarTime);
}

void DialogCollection::HideInfo() {
  // ShowSelectPanel would otherwise play a door closing, not the appear effect, at the next
  // opening.
  mCurrState = State::Select;
  goScreens->SetActive(false);
}

void DialogCollection::BackPress() {
  // A set's page lies over the totem album, so it closes alone and the album stays.
  if (mCurrState == State::Totem && totemSetInfo->node().activeSelf()) return totemSetInfo->Hide();
  if (mCurrState != State::Select) return ShowSelectPanel();
  Hide();
  SoundManager::instance()->SetToDefaultSnapshot(kMuffleTime);
}

void DialogCollection::ShowSelectPanel() {
  // Kept before SetState overwrites it, because it decides which effect plays.
  const State left = mCurrState;
  totemSetInfo->SetActive(false);
  SetState(State::Select);
  switch (left) {
    case State::Fighter:
      selectPanel->ShowFighterCloseEffect();
      break;
    case State::Totem:
      selectPanel->ShowTotemCloseEffect();
      break;
    case State::Select:
      selectPanel->ShowAppearEffect();
      break;
  }
  PanelStatus::instance->HideAll(0.1f);
  // Asked again at each return to the doors, as a reward may have been taken in the album.
  goReddotTotem->SetActive(ViewDataTotemCollection::ExistsReward());
  goReddotFighter->SetActive(ViewDataFighterCollection::ExistsReward());
}

void DialogCollection::Select(State state, PanelCollection& album) {
  // The album must be active before it animates: its OnEnable fills the list, and the paper sound
  // plays only on an active node.
  SetState(state);
  album.ShowAppearAnimation();
  PanelStatus::instance->ShowCoinGroup(kCoinBarTime);
}

void DialogCollection::SetState(State state) {
  mCurrState = state;
  selectPanel->SetActive(state == State::Select);
  fighterPanel->SetActive(state == State::Fighter);
  totemPanel->SetActive(state == State::Totem);
}

}  // namespace pomble
