/*
 * Leads the player to the promotion match, and later through the return match. The scripts can
 * start on different screens, so they check which dialog is open and point at the next control
 * from there. Most record their step in the talk's callback, just before the hint, and with Pass,
 * so a restart goes back to an earlier step.
 */
#include "game/collection/selection/DialogArenaInfo.h"
#include "game/collection/selection/DialogSelectMode.h"
#include "game/collection/selection/ItemFighterInfo.h"
#include "game/lobby/LobbyHotspot.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/tutorial/ArenaRoad.h"
#include "game/lobby/tutorial/Guide.h"
#include "game/lobby/tutorial/Steps.h"
#include "game/state/UserInfoData.h"

namespace pomble::tutorial {
namespace {

using enum MainScenarioType;

/// Only winning the return match brings more than this.
constexpr int kFollowersBeforePromotion = 10;
// Fixed places on the screen, not taken from the fighters' nodes, so they have to follow any
// change to the layout of the arena's dialog.
constexpr Vec2 kOwnFighter{-179, -255.5f};
constexpr Vec2 kRivalFighter{-58, -255.5f};

void PointAtFighter(Vec2 slot, ScenarioEventType page) { overlay().SetDim(slot, 110, 130).SetEvent(page); }

void PointAtToggle(NodeArg toggle, Vec2 hand) {
  ClearAndUnblock();
  Spotlight(toggle, {100, 60}).SetCursor(hand, 0);
}

}  // namespace

Routine AnnouncePromotion() {
  CloseSideRoads();
  lobby().panelLobby->goBtnShaman->SetActive(false);
  co_await Pause(1);
  Talk(TUTO_TIERUP_0, [] {
    Pass(TUTO_TIERUP_0);
    PointToJungle();
  });
}

Routine ShowPromotionMatch() {
  if (!lobby().dialogSelectMode->isShow()) {
    co_await Seconds(0.3f);
    co_return PointAtFirstStage();
  }
  co_await Pause(1);
  Talk(TUTO_TIERUP_1, [] {
    Pass(TUTO_TIERUP_1);
    PointAtPromotionMatch();
  });
}

Routine MeetRival() {
  co_await Pause(1);
  Talk(TUTO_TIERUP_2, [] {
    // Records the step after the one whose talk this is, since TUTO_TIERUP_3 has no script to
    // play.
    Pass(TUTO_TIERUP_3);
    PointAtStart();
  });
}

Routine LeadToReturnMatch() {
  // With 10 followers the lesson goes on; with 11 the return match counts as won, and its
  // remaining steps are saved as done.
  if (UserInfoData::me()->Follower > kFollowersBeforePromotion) {
    Save(TUTO_TIERUP2_3);
    lobby().CheckMainScenario();
    co_return;
  }
  CloseSideRoads();
  HideAltarButtons();
  co_await Pause(1);
  if (IsAtAltar()) {
    PointToJungle();
  } else if (lobby().dialogArenaInfo->isShow()) {
    Talk(TUTO_TIERUP2_0, [] {
      Pass(TUTO_TIERUP2_0);
      PointAtFighter(kOwnFighter, ScenarioEventType::CheckTotemPower0);
    });
  } else if (lobby().dialogSelectMode->isShow()) {
    PointAtPromotionMatch();
  } else {
    co_await Seconds(0.3f);
    PointAtFirstStage();
  }
}

Routine CompareFighters() {
  const auto details = lobby().dialogArenaInfo->itemFighterInfo;
  // Each toggle that is still off gets a hint and ends the script. It has to be started again
  // after each tap, and the talk comes only when both are on.
  if (!details->toggleStatus->isOn()) co_return PointAtToggle(details->toggleStatus, {50, 73});
  if (!details->toggleTotem->isOn()) co_return PointAtToggle(details->toggleTotem, {150, 73});
  co_await Pause(1.5f);
  Talk(TUTO_TIERUP2_1, [] {
    Pass(TUTO_TIERUP2_1);
    PointAtFighter(kRivalFighter, ScenarioEventType::CheckTotemPower1);
  });
}

Routine StartReturnMatch() {
  co_await Pause(1.5f);
  Talk(TUTO_TIERUP2_2, [] {
    Pass(TUTO_TIERUP2_2);
    PointAtStart();
  });
}

}  // namespace pomble::tutorial
