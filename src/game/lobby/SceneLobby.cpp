/*
 * Sets up the lobby scene and opens its dialogs for the rest of the game. Bind fills the
 * references, OnCreate publishes the scene as `instance`, and OnStart connects the callbacks and
 * brings up the panels, so the three build on each other in that order. If the game is not
 * initialised, OnCreate turns to the title before it sets `instance`, and OnStart takes that as
 * its sign to do nothing. The openers at the end mostly pass data to a dialog; the one for skills
 * can also move the tutorial on.
 */
#include "game/lobby/SceneLobby.h"

#include "game/collection/DialogCollection.h"
#include "game/collection/selection/DialogAreaInfo.h"
#include "game/collection/selection/DialogArenaInfo.h"
#include "game/collection/selection/DialogArenaRole.h"
#include "game/collection/selection/DialogFighterInfo.h"
#include "game/collection/selection/DialogSelectMode.h"
#include "game/collection/selection/ItemSkillInfo.h"
#include "game/collection/selection/PanelArea.h"
#include "game/core/GameManager.h"
#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_Skill.h"
#include "game/lobby/DialogLevelUp.h"
#include "game/lobby/DialogSkillInfo.h"
#include "game/lobby/FieldAltar.h"
#include "game/lobby/FieldManager.h"
#include "game/lobby/PanelCameraHandle.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/ShortcutMover.h"
#include "game/net/FailureHooks.h"
#include "game/state/UserItemData.h"
#include "game/ui/DialogInfo.h"
#include "game/ui/ModuleBlurPanel.h"

namespace pomble {

POMBLE_COMPONENT(SceneLobby);

void SceneLobby::Bind(Binder& bind) {
  BIND(panelLobby, panelCameraHandle, panelStatus, panelBlur, fieldTitleGroup, txtFieldTitle);
  // The altar is found by its type among the children, so it is not tied to a field name as the
  // panels are.
  altar = node().GetInChildren<FieldAltar>();
  BIND(goEvent, animEvent);
  BIND(panelArea, dialogAreaInfo, dialogArenaInfo, dialogSelectMode, dialogArenaRole, dialogFighterInfo);
  BIND(dialogCollection);
  BIND(dialogLevelUp, dialogSkillInfo, dialogInfo);
  BindTotems(bind);
  BindStore(bind);
  BindProfile(bind);
  BindServices(bind);
}

void SceneLobby::OnCreate() {
  if (!GameManager::isInit) {
    // The handle is switched off because the lobby is about to be left and the rest of its setup
    // is skipped.
    panelCameraHandle->SetActive(false);
    return GameManager::GoTitle();
  }
  instance = this;
  GameManager::SetBackKeyHandler(SceneType::Lobby, {this, &SceneLobby::ShowExit});
  GameManager::SyncCanvasScaler();
  // Through this hook, code that knows only FailureHooks can reach the lobby's shortcuts.
  FailureHooks::moveShortcut = &ShortcutMover::Move;
}

void SceneLobby::OnStart() {
  if (instance != this) return;
  // The callbacks are assigned before the panels are shown, so whatever the panels set off already
  // finds its handler. The first two are plain assignments and replace an earlier handler instead
  // of adding to it.
  FieldManager::OnChangeField = {this, &SceneLobby::OnChangeFieldEvent};
  ItemSkillInfo::OnClickSkillCallback = {this, &SceneLobby::ShowSkillInfo};
  // Clears the status bar for the role dialog, as PanelStatus itself arranges for DialogInfo.
  dialogArenaRole->OnShowCallback = {panelStatus.get(), &PanelStatus::MakeRoom};

  panelLobby->Show();
  panelStatus->UpdateInfo(false);
  altar->UpdateInfo();
  StartStore();

  // Title and music are set for the altar, the field on which the lobby starts.
  SetFieldTitle(FieldType::Altar);
  SoundManager::instance()->PlayBGM(BGMType::Home, FadeType::Cross, 1);
}

void SceneLobby::ShowDialogCollection() { dialogCollection->ShowDialog(); }

void SceneLobby::ShowLevelUp() { dialogLevelUp->Show(); }

// The skill is dereferenced without a test, so callers must pass one; ShowMiracleInfo, by
// contrast, accepts null.
void SceneLobby::ShowSkillInfo(Shared<Data_Skill> skill) {
  dialogSkillInfo->ShowDialog();
  dialogSkillInfo->SetData(*skill);
  // At this step of the tutorial, opening a skill is what the script reacts to. Called without a
  // type, CheckMainScenario takes the current step.
  if (ScenarioManager::curMainScenario() == static_cast<int>(MainScenarioType::JUNGLE_SILVER_1)) CheckMainScenario();
}

void SceneLobby::ShowMiracleInfo(Shared<UserItemData> itemData) {
  // A slot counts as empty both when there is no item data and when its ItemID is 0.
  if (!itemData || itemData->ItemID == 0) return;
  dialogSkillInfo->ShowDialog();
  dialogSkillInfo->SetData(*itemData);
}

// Here the texts are set before the dialog opens, the reverse of the skill dialog's order. They
// are taken by value and moved on, so a caller's temporaries are not copied again.
void SceneLobby::ShowInfo(std::string title, std::string desc) {
  dialogInfo->SetData(std::move(title), std::move(desc));
  dialogInfo->ShowDialog();
}

}  // namespace pomble
