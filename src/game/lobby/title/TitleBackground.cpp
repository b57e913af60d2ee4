/*
 * Carries the view from the title into the lobby by one of two ways. Once TUTO_START is complete,
 * PushIn makes a short move while the scene changes. Before that, CoFirstRunIntro clears the
 * settings, drifts slowly past the intro picture and then dives. Both ways use Approach for the
 * camera and the woods and RaiseLayers for the landscape, and both clear the blur through
 * PanelTitle::instance.
 */
#include "game/lobby/title/TitleBackground.h"

#include <array>

#include "engine/io/KeyValueStore.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/core/PrefsHelper.h"
#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/lobby/title/PanelTitle.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleSceneLoading.h"

namespace pomble {
namespace {

/// Where the four layers end up. The nearer ones rise further, as if the camera sank towards the ground.
constexpr std::array kLayerHeights{2.5f, 3.5f, 5.0f, 7.0f};
constexpr float kWoodsPartedX = 5;
constexpr float kWoodsScale = 1.5f;
constexpr float kMusicFadeSeconds = 1;

constexpr float kPushInSeconds = 0.5f;
constexpr float kPushInView = 0.85f;

constexpr float kDriftSeconds = 10;
constexpr float kDriftView = 0.9f;
constexpr float kDriftShare = 0.25f;
constexpr float kIntroMusicFadeSeconds = 4.5f;
constexpr float kDiveSeconds = 1.5f;

}  // namespace

POMBLE_COMPONENT(TitleBackground);

void TitleBackground::Bind(Binder& bind) {
  BIND(trnBackgrounds, trnFrontWoodsGroup, trnFrontWoodsLeft, trnFrontWoodsRight, goIntro);
}

Routine TitleBackground::ProcessEnterLobby() {
  co_await NextFrame();
  if (ScenarioManager::IsComplete(MainScenarioType::TUTO_START)) {
    PushIn();
  } else {
    co_await CoFirstRunIntro();
  }
}

Routine TitleBackground::CoFirstRunIntro() {
  SoundManager::instance()->PlayBGM(BGMType::North, FadeType::Cross, kIntroMusicFadeSeconds);
  // A new account starts without anything that the one before has stored.
  Settings().DeleteAll();
  // Has to follow the wipe, which would otherwise take it away too.
  PrefsHelper::SetStr(PrefsType::SLOTLIST, "7,0,0,0,0");

  PanelTitle::instance->panelBlur->SetBlurPanel(false).SetDuration(kDriftSeconds * 0.25f);
  Approach(kDriftView, kDriftSeconds, Ease::Linear);
  RaiseLayers(kDriftShare, kDriftSeconds, Ease::Linear);
  // The picture appears after 5 of the 10 seconds and the dive begins after 9, so the drift is cut
  // short by one.
  co_await Seconds(kDriftSeconds * 0.5f);
  goIntro->SetActive(true);
  co_await Seconds(kDriftSeconds * 0.4f);

  // Replaces the slow rise of the layers, while the zoom and the parting of the woods run on.
  RaiseLayers(1, kDiveSeconds, Ease::InCubic);
  co_await Seconds(kDiveSeconds / 2);
  SoundManager::instance()->StopBgm(FadeType::Cross, kMusicFadeSeconds);
  // The cover starts halfway through the dive and takes the other half, 0.75 seconds, so it closes
  // as the layers arrive. The scene changes in its callback.
  ModuleSceneLoading::Show([] { GameManager::ChangeSceneDirect(SceneType::Lobby, &GameManager::FadeIn); },
                           kDiveSeconds / 2);
}

void TitleBackground::PushIn() {
  PanelTitle::instance->panelBlur->SetBlurPanel(false).SetDuration(kPushInSeconds);
  Approach(kPushInView, kPushInSeconds, Ease::InCubic);
  RaiseLayers(1, kPushInSeconds, Ease::InCubic);
  SoundManager::instance()->StopBgm(FadeType::Cross, kMusicFadeSeconds);
  GameManager::FadeToScene(SceneType::Lobby);
}

void TitleBackground::Approach(float viewShare, float seconds, Ease woodsEase) {
  CameraController& camera = *CameraController::instance;
  // A share below 1 gives a negative amount: 0.85 with both sizes at 5 gives -0.15 * 10 = -1.5.
  camera.Zoom((viewShare - 1) * (CameraController::defaultCamSize() + camera.camSize()), seconds);
  Tween::LocalMoveX(trnFrontWoodsLeft, -kWoodsPartedX, seconds).SetEase(woodsEase);
  Tween::LocalMoveX(trnFrontWoodsRight, kWoodsPartedX, seconds).SetEase(woodsEase);
  Tween::Scale(trnFrontWoodsGroup, kWoodsScale, seconds);
}

// A share of 0.25 sends the last layer to 7 * 0.25 = 1.75. At least four layers must be bound,
// since at() throws beyond the end.
void TitleBackground::RaiseLayers(float share, float seconds, Ease ease) {
  for (size_t i = 0; i < kLayerHeights.size(); ++i) {
    Tween::KillAll(trnBackgrounds.at(i));
    Tween::LocalMoveY(trnBackgrounds.at(i), kLayerHeights[i] * share, seconds).SetEase(ease);
  }
}

}  // namespace pomble
