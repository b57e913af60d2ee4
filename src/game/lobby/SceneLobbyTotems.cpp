/*
 * Opens the dialogs for managing, making and upgrading totems. BindTotems ties the shaman's dialog
 * to the blur and the status bar, and its upgrades to a refresh of the balances.
 */
#include "game/lobby/FieldAltar.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/UserItemData.h"
#include "game/totem/deck/DialogManageTotem.h"
#include "game/totem/shaman/DialogShaman.h"
#include "game/totem/shaman/LobbyShaman.h"
#include "game/totem/smith/DialogGetTotem.h"
#include "game/totem/smith/DialogSmith.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleSceneLoading.h"

namespace pomble {

void SceneLobby::BindTotems(Binder& bind) {
  BIND(dialogManageTotem, dialogSmith, dialogShaman, dialogGetTotem, pvpShaman);
  dialogShaman->OnShowCallback = Guarded([this] {
    panelBlur->SetBlurPanel(true).SetDefault();
    // The whole bar is asked for first and the resource group taken away after, so these two calls
    // must keep their order.
    panelStatus->ShowAll(0.1f);
    panelStatus->HideResourceGroup(0.2f);
  });
  // Set on the class and not on the dialog, so the lobby bound last is the one refreshed.
  DialogShaman::OnUpgradeItemCallback = Guarded([this] { panelStatus->UpdateInfo(true); });
}

void SceneLobby::ShowManageTotem() {
  dialogManageTotem->ShowDialog();
  // The altar changes mode along with the dialog.
  altar->SetTotemManageMode(true);
}

void SceneLobby::ShowSmithDialog() { dialogSmith->ShowDialog(); }

void SceneLobby::ShowShamanDialog() { dialogShaman->ShowDialog(); }

void SceneLobby::ShowShamanDialogFocus(Shared<UserItemData> itemData) {
  ShowShamanDialog();
  // With no item, or with item ID 0, the dialog simply opens without moving to one.
  if (itemData && itemData->ItemID != 0) dialogShaman->MoveToItem(itemData->data());
}

void SceneLobby::ShowGetTotem(SharedList<UserTotemData> data) {
  // Filled beforehand, because the loading screen receives ShowDialog as an action to run.
  dialogGetTotem->SetData(std::move(data));
  ModuleSceneLoading::Show({dialogGetTotem.get(), &DialogGetTotem::ShowDialog}, 0.3f);
}

}  // namespace pomble
