/*
 * Drives the battle scene up to the end of a round: it loads the stage, shows the ready-go screen,
 * starts the fight, and handles pausing and the dragging of a miracle. Unless hosted, the scene
 * runs Init at its start, which calls Prepare and then EnterLeague; StartBattle follows once the
 * ready-go or a tutorial is done. The game state in IngameEnv decides which input counts, so most
 * handlers test it first. What is switched on for a pause or a drag has a counterpart that
 * switches it off, and the pairs must stay matched.
 */
#include "game/battle/SceneIngame.h"

#include "game/arena/ItemIngameSlot.h"
#include "game/arena/PanelAbandon.h"
#include "game/arena/PanelBattleInterface.h"
#include "game/arena/PanelGhostItem.h"
#include "game/arena/PanelIngameRule.h"
#include "game/arena/PanelItem.h"
#include "game/arena/PanelPause.h"
#include "game/arena/PanelReadyGo.h"
#include "game/arena/PanelReadyGoPvP.h"
#include "game/arena/PanelResult.h"
#include "game/arena/PanelStageInterface.h"
#include "game/battle/EndPlayReport.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/IngameTutorial.h"
#include "game/battle/RoleManager.h"
#include "game/battle/Stage.h"
#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeScaleManager.h"
#include "game/services/ClipcastController.h"
#include "game/ui/ModuleBlurPanel.h"

namespace pomble {
namespace {

constexpr float kBackdropGrey = 0.8f;
constexpr float kPvPPauseGrey = 0.7f;
constexpr float kBackdropFade = 0.1f;

constexpr float kAimingTimeScale = 0.1f;
constexpr float kAimingBlurFade = 0.2f;
constexpr float kAimingBlurSize = 3;
constexpr float kAimingSoundFade = 0.01f;

bool IsPlaying() { return IngameEnv::instance->gameState == GameState::Play; }

// Area numbers start at 1, so area 3 picks index 2, Rock. Outside 1 to 5 there is no choice, and
// StartBattle then leaves the music as it is.
std::optional<BGMType> BattleMusic() {
  constexpr BGMType kByArea[] = {BGMType::Jungle, BGMType::WaterFall, BGMType::Rock, BGMType::Snow, BGMType::Flame};
  if (IsPvPStage()) return BGMType::PvPIngame;
  const int areaID = GameManager::currentStage->AreaID;
  if (areaID < 1 || areaID > std::ssize(kByArea)) return std::nullopt;
  return kByArea[areaID - 1];
}

}  // namespace

POMBLE_COMPONENT(SceneIngame);

void SceneIngame::Bind(Binder& bind) {
  bind.Self(mReport);
  BIND(panelBlur);
  BIND(panelBattleInterface, panelStageInterface, panelReadyGo, panelReadyGoPvP, panelItem, panelGhostItem);
  BIND(panelPause, panelAbandon, panelRule, panelResult);
}

void SceneIngame::OnCreate() {
  instance = this;
  // Takes the flag and clears it in one step, so the next scene to load is not hosted by accident.
  mIsHosted = std::exchange(isHosted, false);
  GameManager::SyncCanvasScaler();
  GameManager::SetBackKeyHandler(SceneType::Ingame, {this, &SceneIngame::OnBackKey});
}

void SceneIngame::OnStart() {
  if (!mIsHosted) Init();
}

void SceneIngame::Init() {
  // Without the game's own start-up there is nothing to play with, so the scene goes to the title
  // and prepares nothing.
  if (!GameManager::isInit) return GameManager::GoTitle();
  Prepare();
  EnterLeague();
}

void SceneIngame::Prepare() {
  IngameEnv& env = *IngameEnv::instance;
  env.LoadAsset(0, 0);
  env.LoadData();
  env.ResetStage();
  GameManager::ingameRewardDic.clear();
  // Hooked up before any fight starts, so that the end of the first round already reaches
  // EndBattleCallback.
  env.OnEndBattle = {this, &SceneIngame::EndBattleCallback};
  mRound = GameManager::currentStage->round();
}

void SceneIngame::EnterLeague() {
  if (!IsPvPStage()) {
    panelStageInterface->ShowRewardGroup();
    panelStageInterface->ShowTitle(true);
  }
  // Before this step is complete the ready-go is not shown from here; the script for the current
  // step takes over.
  if (ScenarioManager::IsComplete(MainScenarioType::TUTO_INGAME_3)) {
    ShowReadyGo();
  } else {
    CheckMainScenario(MainScenarioType::NONE);
  }
}

void SceneIngame::ShowReadyGo() {
  // PvP fades the backdrop in over 0.4 seconds; other stages have it at once.
  ShowBackdrop(kBackdropGrey, IsPvPStage() ? 0.4f : 0);
  if (IsPvPStage()) {
    panelReadyGoPvP->StartEffect();
  } else {
    panelReadyGo->StartEffect();
  }
}

void SceneIngame::ShowBackdrop(float grey, float duration) {
  panelBlur->SetBlurPanel(true).SetDefault().SetColor({grey, grey, grey, 1}).SetDuration(duration);
}

void SceneIngame::HideBackdrop() { panelBlur->SetBlurPanel(false).SetDuration(kBackdropFade); }

void SceneIngame::StartBattle() {
  using enum MainScenarioType;
  mStopWatch.Start();
  ClipcastController::Instance->StartRecording();
  if (const auto music = BattleMusic()) SoundManager::instance()->PlayBGM(*music, FadeType::None, 1);
  IngameEnv::instance->StartStage();
  HideBackdrop();

  const bool isFirstFight = !ScenarioManager::IsComplete(TUTO_INGAME_3);
  panelStageInterface->HideTitle();
  panelStageInterface->HideRewardGroup();
  if (isFirstFight) {
    panelBattleInterface->ShowFighterUI();
  } else {
    panelBattleInterface->ShowBattleInterface();
  }
  // The back button appears only when Pause would act on it, as both ask for TUTO_END.
  if (ScenarioManager::IsComplete(TUTO_END)) {
    panelStageInterface->ShowBackButton();
  } else {
    panelStageInterface->HideBackButton();
  }
  // Covers the fights between the first tutorial and the miracle lessons, where the script picks
  // up after the fight has begun.
  if (!isFirstFight && !ScenarioManager::IsComplete(TUTO_MIRACLE_4)) CheckMainScenario(NONE);
}

// Slows time to a tenth, blurs the arena and muffles the sound while the player aims. EndDrag
// undoes each of these, so a new effect added here needs its reverse there.
void SceneIngame::ReadyItem() {
  if (!ItemIngameSlot::selectSlot) return;
  if (!IsPlaying()) return;
  mIsDrag = true;
  TimeScaleManager::SetItemTimeScale(kAimingTimeScale);
  panelItem->ItemIcon(true);
  IngameEnv::instance->SetBlurLayer(true, kAimingBlurFade, kAimingBlurSize, kAimingBlurSize);
  SoundManager::instance()->SetToLowPassSnapshot(kAimingSoundFade);
}

void SceneIngame::UseItem() {
  const auto slot = ItemIngameSlot::selectSlot;
  if (!slot || !IsPlaying()) return;
  // Stays set for the rest of the battle, later rounds included; CoShowResult reads it for the
  // achievement of winning without a miracle.
  mUseItem = true;
  // Time, blur and sound are back to normal before the miracle is cast.
  EndDrag();
  mIngameStats.AddItemUse(slot->itemData->ItemID);
  RoleManager::UseMiracle(slot->userItemData, Camera::main().ScreenToWorld(Input::pointer()), true);
  slot->Impact();
}

// During play the slot stays selected; in other states the selection is dropped too. It may be
// called with no drag under way, as EndBattleCallback does, since EndDrag only sets things back to
// their defaults.
void SceneIngame::CancelItem() {
  if (!IsPlaying()) ItemIngameSlot::ClearSelection();
  EndDrag();
}

void SceneIngame::EndDrag() {
  mIsDrag = false;
  TimeScaleManager::SetItemTimeScale(1);
  panelItem->ItemIcon(false);
  IngameEnv::instance->SetBlurLayer(false, kAimingBlurFade, 0, 0);
  SoundManager::instance()->SetToDefaultSnapshot(kAimingSoundFade);
}

void SceneIngame::Pause() {
  // Until the tutorial is over nothing can pause the fight, neither the back key nor a return to
  // the app.
  if (!ScenarioManager::IsComplete(MainScenarioType::TUTO_END)) return;
  mStopWatch.Stop();
  ClipcastController::Instance->PauseRecording();
  IngameEnv::instance->Pause();
  ShowBackdrop(IsPvPStage() ? kPvPPauseGrey : kBackdropGrey, kBackdropFade);
  panelPause->ShowPause();
  if (!IsPvPStage()) {
    panelStageInterface->ShowRewardGroup();
    panelStageInterface->ShowTitle(true);
  }
  panelStageInterface->HideBackButton();
  panelBattleInterface->HideBattleInterface();
}

// Steps back one level at a time. With the rule or abandon panel open, it only returns to the
// pause panel and the fight stays stopped; the next call starts it again.
void SceneIngame::Resume() {
  if (panelAbandon->isShow()) return HideAbandonPanel();
  if (panelRule->isShow()) return HideRulePanel();
  mStopWatch.Start();
  ClipcastController::Instance->StartRecording();
  HideBackdrop();
  IngameEnv::instance->Resume();
  panelPause->HidePause();
  panelStageInterface->HideRewardGroup();
  panelStageInterface->HideTitle();
  panelStageInterface->ShowBackButton();
  panelBattleInterface->ShowBattleInterface();
}

// States other than Pause and Play ignore the click, so nothing happens before the fight starts or
// after it ends.
void SceneIngame::OnClickBack() {
  if (IngameEnv::instance->gameState == GameState::Pause) {
    Resume();
  } else if (IsPlaying()) {
    Pause();
  }
}

void SceneIngame::OnBackKey() {
  if (IngameEnv::instance->gameState == GameState::End) return panelResult->OnClickScreen();
  OnClickBack();
}

void SceneIngame::OnAppPause(bool paused) {
  // Acts on the return to the app, not on leaving it.
  if (paused) return;
  // Done before pausing, so the slow motion and the aiming blur are lifted before the pause
  // backdrop appears.
  if (mIsDrag) CancelItem();
  if (IsPlaying()) Pause();
}

// Swaps panels only; the fight stays paused, and HideRulePanel brings the pause panel back.
void SceneIngame::ShowRulePanel() {
  panelRule->ShowRule();
  panelPause->HidePause();
}

void SceneIngame::HideRulePanel() {
  panelRule->HideRule();
  panelPause->ShowPause();
}

void SceneIngame::ShowAbandonPanel() {
  panelAbandon->ShowAbandon();
  panelPause->HidePause();
}

void SceneIngame::HideAbandonPanel() {
  panelAbandon->HideAbandon();
  panelPause->ShowPause();
}

bool SceneIngame::CheckMainScenario(MainScenarioType type) {
  // A hosted scene stops at the first test, so it needs no IngameTutorial instance.
  return !mIsHosted && IngameTutorial::instance->Check(type);
}

}  // namespace pomble
