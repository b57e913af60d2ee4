#include "game/battle/SceneIngame.h"

#include "game/battle/EndPlayReport.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/IngameTutorial.h"
#include "game/battle/RoleManager.h"
#include "game/battle/Stage.h"
#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeScaleManager.h"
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
}

void SceneIngame::OnCreate() {
  instance = this;
  mIsHosted = std::exchange(isHosted, false);
  GameManager::SyncCanvasScaler();
  GameManager::SetBackKeyHandler(SceneType::Ingame, {this, &SceneIngame::OnBackKey});
}

void SceneIngame::OnStart() {
  if (!mIsHosted) Init();
}

void SceneIngame::Init() {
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
  env.OnEndBattle = {this, &SceneIngame::EndBattleCallback};
  mRound = GameManager::currentStage->round();
}

void SceneIngame::EnterLeague() {
  if (ScenarioManager::IsComplete(MainScenarioType::TUTO_INGAME_3)) {
    ShowReadyGo();
  } else {
    CheckMainScenario(MainScenarioType::NONE);
  }
}

void SceneIngame::ShowReadyGo() {
  ShowBackdrop(kBackdropGrey, IsPvPStage() ? 0.4f : 0);
}

void SceneIngame::ShowBackdrop(float grey, float duration) {
  panelBlur->SetBlurPanel(true).SetDefault().SetColor({grey, grey, grey, 1}).SetDuration(duration);
}

void SceneIngame::HideBackdrop() { panelBlur->SetBlurPanel(false).SetDuration(kBackdropFade); }

void SceneIngame::StartBattle() {
  using enum MainScenarioType;
  mStopWatch.Start();
  if (const auto music = BattleMusic()) SoundManager::instance()->PlayBGM(*music, FadeType::None, 1);
  IngameEnv::instance->StartStage();
  HideBackdrop();

  const bool isFirstFight = !ScenarioManager::IsComplete(TUTO_INGAME_3);
  if (!isFirstFight && !ScenarioManager::IsComplete(TUTO_MIRACLE_4)) CheckMainScenario(NONE);
}

void SceneIngame::ReadyItem() {
  if (!IsPlaying()) return;
  mIsDrag = true;
  TimeScaleManager::SetItemTimeScale(kAimingTimeScale);
  IngameEnv::instance->SetBlurLayer(true, kAimingBlurFade, kAimingBlurSize, kAimingBlurSize);
  SoundManager::instance()->SetToLowPassSnapshot(kAimingSoundFade);
}

void SceneIngame::UseItem() {
  mUseItem = true;
  EndDrag();
}

void SceneIngame::CancelItem() {
  EndDrag();
}

void SceneIngame::EndDrag() {
  mIsDrag = false;
  TimeScaleManager::SetItemTimeScale(1);
  IngameEnv::instance->SetBlurLayer(false, kAimingBlurFade, 0, 0);
  SoundManager::instance()->SetToDefaultSnapshot(kAimingSoundFade);
}

void SceneIngame::Pause() {
  if (!ScenarioManager::IsComplete(MainScenarioType::TUTO_END)) return;
  mStopWatch.Stop();
  IngameEnv::instance->Pause();
  ShowBackdrop(IsPvPStage() ? kPvPPauseGrey : kBackdropGrey, kBackdropFade);
}

void SceneIngame::Resume() {
  mStopWatch.Start();
  HideBackdrop();
  IngameEnv::instance->Resume();
}

void SceneIngame::OnClickBack() {
  if (IngameEnv::instance->gameState == GameState::Pause) {
    Resume();
  } else if (IsPlaying()) {
    Pause();
  }
}

void SceneIngame::OnBackKey() {
  OnClickBack();
}

void SceneIngame::OnAppPause(bool paused) {
  if (paused) return;
  if (mIsDrag) CancelItem();
  if (IsPlaying()) Pause();
}

void SceneIngame::ShowRulePanel() {
}

void SceneIngame::HideRulePanel() {
}

void SceneIngame::ShowAbandonPanel() {
}

void SceneIngame::HideAbandonPanel() {
}

bool SceneIngame::CheckMainScenario(MainScenarioType type) { return !mIsHosted && IngameTutorial::instance->Check(type); }

}  // namespace pomble
