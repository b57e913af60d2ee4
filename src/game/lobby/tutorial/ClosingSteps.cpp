/*
 * Holds the tutorial's closing steps: the store with its free ticket, the farewell, and the talks
 * about story and skills. The steps look at open dialogs and saved data to see how far the player
 * has come, so ShowTicket and LeaveStore do different things depending on when they run. Progress
 * is recorded with Save or Pass, and TUTO_END goes with UnlockLobby, which gives the back key
 * back.
 */
#include "game/collection/selection/DialogArenaInfo.h"
#include "game/collection/selection/ItemFighterInfo.h"
#include "game/lobby/DialogSkillInfo.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/store/CellGoods.h"
#include "game/lobby/store/DialogStatusInfo.h"
#include "game/lobby/store/DialogStore.h"
#include "game/lobby/tutorial/Guide.h"
#include "game/lobby/tutorial/Steps.h"
#include "game/state/UserGoodsData.h"
#include "game/state/UserTotemData.h"
#include "game/totem/smith/DialogGetTotem.h"

namespace pomble::tutorial {
namespace {

using enum MainScenarioType;

/// The free ticket, which stands in for the first goods of the store.
constexpr int kPresentGoodsID = 4;
constexpr size_t kTotemsWithPresent = 4;

// Hides the way out and stops the scrolling. A call with true needs a later one with false, which
// LeaveStore makes after its talk.
void KeepInStore(bool isKept) {
  lobby().dialogStore->rtBtnBack->SetActive(!isKept);
  lobby().dialogStore->scrollRect->SetEnabled(!isKept);
}

void UnlockLobby() {
  SUIPanel::ignoreBackPress = false;
  lobby().panelLobby->SetLobbyUI(static_cast<int>(TUTO_END), false);
}

void PointAtSkill() { Spotlight(lobby().dialogArenaInfo->itemFighterInfo->skillInfoList.front()).SetBlock(false); }

}  // namespace

Routine ShowStore() {
  ClearAndBlock();
  HideAltarButtons();
  const bool hasPresent = UserGoodsData::GetBuyCount(kPresentGoodsID) > 0;
  // A player who already has the present skips the store's lesson, and must find the store as it is after it.
  KeepInStore(!hasPresent);
  if (hasPresent) {
    // Records the end of the store's lesson and has the scenario checked again, instead of
    // choosing the next step here.
    Save(TUTO_TICKET_2);
    lobby().CheckMainScenario();
    co_return;
  }
  co_await Seconds(1);
  Talk(TUTO_TICKET_0, [] {
    Pass(TUTO_TICKET_0);
    Spotlight(lobby().panelLobby->rtBtnStore, {55, 55}).SetEvent(ScenarioEventType::SelectStore);
  });
}

Routine ShowTicket() {
  const auto store = lobby().dialogStore;
  if (!store->isShow()) co_return;
  // With the status dialog open, the ticket has been reached and is talked about. Otherwise the
  // code below leads to it.
  if (lobby().dialogStatusInfo->isShow()) {
    Save(TUTO_TICKET_1);
    co_await Pause(0.5f);
    co_return Talk(TUTO_TICKET_1);
  }
  co_await Pause(0.2f);
  store->SetFocus(StoreCategory::Ticket);
  // The hole is placed once, from where the button is at that moment, so the store gets time to
  // settle on the category first.
  co_await Seconds(0.55f);
  Spotlight(store->itemNormalList.front()->imgBtn, {170, 80}).SetEvent(ScenarioEventType::SelectTicket).SetBlock(false);
}

Routine LeaveStore() {
  // Four totems and a closed store end the tutorial. With three, or with the store still open, the
  // talk about leaving comes first.
  if (UserTotemData::list().size() >= kTotemsWithPresent && !lobby().dialogStore->isShow()) {
    Save(TUTO_END);
    co_await Pause(1);
    co_return Talk(TUTO_END, UnlockLobby);
  }
  co_await Pause(1);
  overlay().SetBlock(false);
  // The talk waits for a later run while the new totem is on show, and the overlay no longer
  // blocks the player from closing it.
  if (lobby().dialogGetTotem->isShow()) co_return;
  Talk(TUTO_TICKET_2, [] {
    Save(TUTO_TICKET_2);
    KeepInStore(false);
    SUIPanel::ignoreBackPress = false;
    // Comes last, when the store and the back key are free again.
    lobby().dialogStore->BackPress();
  });
}

Routine SayFarewell() {
  // Saved before the talk, so leaving during it does not bring the step back. TellStory saves only
  // afterwards.
  Save(TUTO_END);
  co_await Pause(1);
  Talk(TUTO_END, [] {
    AllowFieldDrag();
    UnlockLobby();
  });
}

Routine TellStory(MainScenarioType step) {
  co_await Pause(1);
  Talk(step, [step] {
    Save(step);
    ReleasePlayer();
  });
}

Routine ShowSkill() {
  co_await Pause(1);
  Talk(JUNGLE_SILVER_0, [] {
    Pass(JUNGLE_SILVER_0);
    PointAtSkill();
  });
}

Routine ExplainSkill() {
  // If the skill dialog is not open, the player is pointed to the skill once more and nothing is
  // saved.
  if (!lobby().dialogSkillInfo->isShow()) co_return PointAtSkill();
  co_await TellStory(JUNGLE_SILVER_1);
}

}  // namespace pomble::tutorial
