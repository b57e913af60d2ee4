// What the lobby's buttons do.
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"
#include "game/lobby/Fading.h"
#include "game/lobby/LobbyCoinBox.h"
#include "game/lobby/LobbyHotspot.h"
#include "game/lobby/LobbyScripts.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelCameraHandle.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/net/Infra.h"
#include "game/pvp/LobbyPvP.h"
#include "game/quest/LobbyPrayRoom.h"
#include "game/totem/shaman/LobbyShaman.h"
#include "game/totem/smith/LobbySmith.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextInvitation = 582;
constexpr int kTextPrayRoom = 650;
constexpr float kDoorwayViewSize = 2.5f;

void PlayClick() { SoundManager::instance()->PlaySFX(SFXType::UIBtn); }

void GoTo(FieldType field) {
  PlayClick();
  SceneLobby::instance->ChangeArea(field);
}

// The controller is switched off before the tweens take over the camera, so that it does not steer
// against them. The zoom ends after 1.5 seconds, within the two that MoveToContentRoutine waits;
// the move is set for 3.5 and is still under way when the scene change is asked for.
void DiveCameraInto(Vec2 door) {
  CameraController::instance->SetEnabled(false);
  Camera& camera = *CameraController::instance->mainCamera;
  Tween::Move(camera, door, 3.5f).SetEase(Ease::OutBack);
  Tween::Value(camera, camera.orthographicSize(), kDoorwayViewSize, 1.5f, [&camera](float size) {
    camera.SetOrthographicSize(size);
  }).SetEase(Ease::InOutSine);
}

}  // namespace

// The press handlers take plain pointers from coinBox, shaman, smith, prayRoom and pvp, and the
// hotspots are used directly, so all of these must be bound before this runs.
void PanelLobby::BindButtons(Binder& bind) {
  // The area is read inside the lambda, at the click, so the button follows a lastPlayArea that
  // changes after binding.
  bind.Click("goBtnPlay", [] { GoTo(GameManager::lastPlayArea); });
  bind.Click("goBtnPvPFrame", [] { GoTo(FieldType::PvP); });
  bind.Click("btnAltar", [] { GoTo(FieldType::Altar); });

  goBtnCoinBox->onClick = {this, &PanelLobby::OnClickUpgradeCoinBox};
  goBtnCoinBox->onDown = {coinBox.get(), &LobbyCoinBox::PressCoinbox};
  goBtnCoinBox->onUp = {coinBox.get(), &LobbyCoinBox::ReleaseCoinbox};

  goBtnShaman->onClick = {this, &PanelLobby::OnClickShaman};
  goBtnShaman->onDown = {shaman.get(), &LobbyShaman::PressShaman};
  goBtnShaman->onUp = {shaman.get(), &LobbyShaman::ReleaseShaman};
  goBtnSmith->onDown = {smith.get(), &LobbySmith::PressSmith};
  goBtnSmith->onUp = {smith.get(), &LobbySmith::ReleaseSmith};
  goBtnSmith->onClick = {this, &PanelLobby::OnClickSmith};
  goBtnTotem->onClick = {this, &PanelLobby::OnClickManageTotem};

  goBtnQuest->onClick = {this, &PanelLobby::OnClickQuest};
  goBtnQuest->onDown = {prayRoom.get(), &LobbyPrayRoom::OnTouchDown};
  goBtnQuest->onUp = {prayRoom.get(), &LobbyPrayRoom::OnTouchUp};

  goBtnPvP->onClick = {this, &PanelLobby::OnClickPvP};
  goBtnPvP->onDown = {pvp.get(), &LobbyPvP::OnPress};
  goBtnPvP->onUp = {pvp.get(), &LobbyPvP::OnRelease};

  bind.Click("rtBtnStore", {this, &PanelLobby::OnClickShop});
  bind.Click("btnCollection", [] { SceneLobby::instance->ShowDialogCollection(); });
  bind.Click("btnSetting", {this, &PanelLobby::OnClickSetting});
  bind.Click("btnShare", {this, &PanelLobby::OnClickShare});
  bind.Click("goAdsBtn", {this, &PanelLobby::OnClickAds});
}

void PanelLobby::OnClickShaman() {
  PlayClick();
  SceneLobby::instance->ShowShamanDialog();
}

void PanelLobby::OnClickSmith() {
  PlayClick();
  SceneLobby::instance->ShowSmithDialog();
}

// The answer of CheckEvent is not used: the totem dialog opens whether or not the lesson starts.
void PanelLobby::OnClickManageTotem() {
  PlayClick();
  ScenarioManager::CheckEvent(SubScenarioType::TOTEM_SLOT);
  SceneLobby::instance->ShowManageTotem();
}

// The achievement is reported ahead of the share and does not depend on how the share turns out.
void PanelLobby::OnClickShare() {
  Infra::ReportAchieve(AchieveType::PombleisCute, 1);
  Infra::Share(ModuleText::Get(kTextInvitation), false);
  PlayClick();
  APIConnecter::ReportShare(ShareType::Altar, WhileBusyThen(nullptr));
}

void PanelLobby::OnClickSetting() {
  PlayClick();
  SceneLobby::instance->ShowSetting();
}

// With the day's free goods waiting, the store opens at the materials; otherwise it opens without
// a chosen category.
void PanelLobby::OnClickShop() {
  PlayClick();
  IsDailyTicket() ? SceneLobby::instance->ShowStore(StoreCategory::Material) : SceneLobby::instance->ShowStore();
}

// Collecting comes first, and the upgrade dialog is reached only when GetCoinBox finds nothing to
// collect. A box that leads to the ads dialog counts as collected here.
void PanelLobby::OnClickUpgradeCoinBox() {
  PlayClick();
  if (GetCoinBox()) return;
  ScenarioManager::CheckEvent(SubScenarioType::COINBOX);
  SceneLobby::instance->ShowUpgradeCoinBox();
}

// The offer is handed to the lesson as its callback and is called directly only when CheckEvent
// answers false. Calling it in both cases would open the dialog alongside the lesson.
void PanelLobby::OnClickAds() {
  PlayClick();
  const Action<> offer = Guarded([] { SceneLobby::instance->ShowAdsDialog(AdsType::Gem); });
  if (!ScenarioManager::CheckEvent(SubScenarioType::ADS_0, offer)) offer();
}

// Before the tutorial is past, the click does nothing. After that the first area's grade decides:
// from kQuestGrade on the player enters, and below it the QUEST_CLOSE lesson gets the first
// chance. The plain explanation appears only if that lesson does not start.
void PanelLobby::OnClickQuest() {
  if (!IsPastTutorial()) return;
  if (FirstAreaGrade() >= kQuestGrade) {
    LeaveFor(SceneType::Quest, ScenarioManager::instance()->scenarioIndex == QuestLesson::kAtDoor);
  } else if (ScenarioManager::CheckEvent(SubScenarioType::QUEST_CLOSE)) {
    // The stored notice and the mark on screen are cleared together, because nothing on this path
    // refreshes the marks.
    ConfigData::CloseNoti(PrefsType::NOTI_QUEST);
    goNotiQuest->SetActive(false);
  } else {
    ExplainLocked(kTextPrayRoom, kQuestGrade);
  }
}

// Unlike the prayer room, no grade is checked here. The lesson ends at kAtField or any later step,
// whereas OnClickQuest ends its lesson at exactly kAtDoor.
void PanelLobby::OnClickPvP() {
  if (IsPastTutorial()) LeaveFor(SceneType::PvP, ScenarioManager::instance()->scenarioIndex >= PvPLesson::kAtField);
}

// Camera handling and the back key are shut off before the routine starts, so that neither
// interferes with the way out. The same flag makes PanelStatus ignore clicks on the currencies.
// MoveToContentRoutine clears it again.
void PanelLobby::LeaveFor(SceneType scene, bool endsLesson) {
  SceneLobby::instance->panelCameraHandle->SetActive(false);
  ignoreBackPress = true;
  if (endsLesson) ScenarioManager::instance()->SetEnd().SetBlock(true);
  StartRoutine(MoveToContentRoutine(scene));
}

// Starts the fades, blur, sound and camera dive together, lets them play during a single wait, and
// then changes the scene. Any scene but PvP is treated as the prayer room, so a further
// destination needs a branch of its own.
Routine PanelLobby::MoveToContentRoutine(SceneType scene) {
  FadeOut(canvasGroup, goLobbyGroup, 0.2f);
  PanelStatus::instance->HideAll(0.2f);
  ModuleBlurPanel& blur = *SceneLobby::instance->panelBlur;
  blur.SetBlurPanel(true).SetDefault().SetColor(kBlack).SetDuration(1.5f).SetSizeX(5).SetSizeY(5);

  SoundManager& sound = *SoundManager::instance();
  sound.PlaySFX(SFXType::QuestEnterFootStep, 5);
  if (scene == SceneType::PvP) {
    pvp->ShowAppearEffect();
    pvp->OpenAnim();
    DiveCameraInto(pvp->DoorTransform().position());
    sound.PlayBGM(BGMType::Quest, FadeType::OutIn, 4);
  } else {
    sound.StopBgm(FadeType::OutIn, 2);
    prayRoom->ShowAppearEffect();
    DiveCameraInto(prayRoom->DoorTransform().position());
  }
  // Two seconds cover the 0.2 second fades and the 1.5 seconds of both blur and zoom.
  co_await Seconds(2);

  // The flag is shared by the panels, so it is given back before the change; left set, it would go
  // on blocking the back key.
  ignoreBackPress = false;
  GameManager::ChangeSceneDirect(scene, &GameManager::FadeIn);
}

}  // namespace pomble
