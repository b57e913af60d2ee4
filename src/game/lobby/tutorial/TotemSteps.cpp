/*
 * Teaches the making of a totem box at the smith's and the equipping and upgrading of totems at
 * the altar. Back buttons are hidden while a lesson runs: the smith's is revealed at the end, and
 * the altar is left by a back press from the script itself. The steps that change what the player
 * owns are recorded with Save, and LeaveSmith works out from the totems and materials how far an
 * interrupted order got.
 */
#include "game/lobby/LobbyHotspot.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/tutorial/Guide.h"
#include "game/lobby/tutorial/Steps.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserTotemData.h"
#include "game/totem/deck/DialogManageTotem.h"
#include "game/totem/deck/ItemTotemInven.h"
#include "game/totem/deck/ItemTotemStatus.h"
#include "game/totem/smith/DialogSmith.h"
#include "game/totem/smith/LobbySmith.h"
#include "game/ui/ModuleText.h"

namespace pomble::tutorial {
namespace {

using enum MainScenarioType;

constexpr int kTextSetMaterials = 630;
constexpr float kSmithWalkTime = 8.25f;
constexpr size_t kTotemsInFirstBox = 3;

void PointAtSmith() { Spotlight(lobby().panelLobby->goBtnSmith, {180, 200}).SetEvent(ScenarioEventType::SelectSmith); }

}  // namespace

Routine WelcomeSmith() {
  lobby().panelLobby->smith->Appear();
  lobby().panelLobby->goBtnShaman->SetActive(false);
  // Covers the smith's walk into the lobby, so that he is not talked over or tapped before he
  // arrives.
  co_await Pause(kSmithWalkTime);
  Talk(TUTO_TOTEM_MAKE_0, [] {
    Pass(TUTO_TOTEM_MAKE_0);
    PointAtSmith();
  });
}

Routine ShowMaterials() {
  lobby().dialogSmith->rtBtnBack->SetActive(false);
  co_await Pause(1);
  Talk(TUTO_TOTEM_MAKE_1, [] {
    Pass(TUTO_TOTEM_MAKE_1);
    lobby().dialogSmith->ShowTalkbox(ModuleText::Get(kTextSetMaterials), -1);
  });
}

Routine MakeBox() {
  overlay().SetEnd();
  Talk(TUTO_TOTEM_MAKE_2, [] {
    // Saved before the order is made, so that a restart resumes in LeaveSmith, which can tell
    // whether the order went through.
    Save(TUTO_TOTEM_MAKE_2);
    lobby().dialogSmith->OnClick_Create();
  });
  co_return;
}

// With three totems or more the box has been opened, and the last talk follows. With fewer, no
// materials and the workshop closed, the player is sent to the smith again. In the cases between,
// the workshop is shown without its back button and the script ends, to be started again later.
Routine LeaveSmith() {
  const auto workshop = lobby().dialogSmith;
  const bool hasOpenedBox = UserTotemData::list().size() >= kTotemsInFirstBox;
  // With neither a box nor totems the order never reached the smith, and has to be given again.
  if (!hasOpenedBox && UserInfoData::me()->totalMat() == 0 && !workshop->isShow()) co_return PointAtSmith();

  ClearAndUnblock();
  workshop->ShowDialog();
  workshop->rtBtnBack->SetActive(false);
  if (!hasOpenedBox) co_return;
  // Comes before the talk, so that quitting during it does not repeat the lesson.
  Save(TUTO_TOTEM_MAKE_3);
  Talk(TUTO_TOTEM_MAKE_3, [workshop] {
    SUIPanel::ignoreBackPress = false;
    RevealBackButton(workshop->rtBtnBack, workshop->curve);
  });
}

Routine ShowAltar() {
  lobby().panelLobby->goBtnShaman->SetActive(false);
  lobby().panelLobby->goBtnSmith->SetActive(false);
  co_await Pause(0.5f);
  Talk(TUTO_TOTEM_EQUIP_0, [] {
    Pass(TUTO_TOTEM_EQUIP_0);
    Spotlight(lobby().panelLobby->goBtnTotem, {360, 1200}).SetEvent(ScenarioEventType::SelectAltar);
  });
}

Routine PlaceBody() {
  const auto editor = lobby().dialogManageTotem;
  editor->rtBtnBack->SetActive(false);
  // Stays off until ShowUpgrade turns it on, so that no totem is upgraded ahead of the lesson.
  editor->itemTotemStatus->SetUpgradeButton(false);
  editor->itemTotemStatus->SetResetAbilityButton(false);
  editor->itemTotemInven->SetFiltersHidden(true);
  co_await Pause(1);
  Talk(TUTO_TOTEM_EQUIP_1, [editor] {
    Pass(TUTO_TOTEM_EQUIP_1);
    editor->ShowDragHint();
  });
}

Routine PlaceMaskAndWings() {
  co_await Pause(0.5f);
  Talk(TUTO_TOTEM_EQUIP_2, [] {
    Pass(TUTO_TOTEM_EQUIP_2);
    lobby().dialogManageTotem->ShowDragHint();
  });
}

Routine ShowUpgrade() {
  co_await Pause(0.5f);
  Talk(TUTO_TOTEM_UPGRADE_0, [] {
    Pass(TUTO_TOTEM_UPGRADE_0);
    const auto details = lobby().dialogManageTotem->itemTotemStatus;
    // PlaceBody turned the button off, so it has to be shown before the spotlight is put on it.
    details->SetUpgradeButton(true);
    Spotlight(details->rtBtnUpgrade, {160, 100}).SetEvent(ScenarioEventType::UpgradeTotem);
  });
}

Routine LeaveAltar() {
  // A player who quits during the talk cannot come back to the altar before the return match.
  lobby().dialogManageTotem->SaveDeck();
  // Saved only after the deck, so that the step is not recorded as done while the new totems are
  // still unsaved.
  Save(TUTO_TOTEM_UPGRADE_1);
  co_await Pause(0.5f);
  Talk(TUTO_TOTEM_UPGRADE_1, [] {
    // Lifted first, so that the back press below is not made while back presses are being ignored.
    SUIPanel::ignoreBackPress = false;
    lobby().dialogManageTotem->BackPress();
  });
}

}  // namespace pomble::tutorial
