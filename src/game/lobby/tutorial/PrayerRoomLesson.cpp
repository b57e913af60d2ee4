/*
 * Plays the opening of the prayer room as one timed scene: a quake, a talk, a pan to the door, a
 * second quake as it opens, and a talk that ends by pointing at the door. Apart from the talk and
 * the pan, the parts are joined by fixed waits, so a change to one length may call for a change to
 * the next.
 */
#include "game/core/CameraController.h"
#include "game/core/SoundManager.h"
#include "game/lobby/LobbyHotspot.h"
#include "game/lobby/LobbyScripts.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/tutorial/Guide.h"
#include "game/lobby/tutorial/Steps.h"
#include "game/quest/LobbyPrayRoom.h"
#include "game/totem/shaman/LobbyShaman.h"
#include "game/totem/smith/LobbySmith.h"

namespace pomble::tutorial {
namespace {

constexpr float kPanTime = 3;
constexpr float kPanX = -3.5f;

void Hop(const LobbyFigure& figure, float height) {
  // The target is the figure's own position, so it lands where it stood.
  Tween::Jump(figure.trnFigure, figure.trnFigure->position(), height, 1, 0.4f).SetEase(Ease::Linear);
}

void Quake(float seconds) {
  CameraController::instance->Shake(seconds, 1, {0, 1}, 1.1f);
  Hop(*lobby().panelLobby->smith, 0.8f);
  Hop(*lobby().panelLobby->shaman, 0.7f);
}

// The zoom takes as long as the pan, so waiting for the returned tween covers both.
Tween PanToDoor() {
  const auto camera = CameraController::instance;
  camera->Zoom(-1, kPanTime);
  const auto place = [camera](float x) { camera->SetCamPos({x, camera->camPos().y}); };
  return Tween::Value(camera, 0, kPanX, kPanTime, place).SetEase(Ease::Linear);
}

}  // namespace

Routine OpenPrayerRoom() {
  const auto hud = lobby().panelLobby;
  FadeHud();
  // It stands close enough to the door to be tapped by mistake.
  hud->goBtnCoinBox->SetActive(false);
  co_await Pause(0.3f);
  Quake(3);
  SoundManager::instance()->PlaySFX(SFXType::Earth2);
  // Half a second shorter than the quake, so the talk begins while the ground still shakes.
  co_await Seconds(2.5f);
  overlay().scenarioIndex = 0;
  co_await Hear(static_cast<int>(OtherScenarioType::QUEST_0), 1);

  co_await PanToDoor();
  co_await Seconds(0.75f);
  Quake(1.7f);
  hud->prayRoom->OpenPrayRoom();
  co_await Seconds(4);

  hud->UpdatePrayRoom(true);
  Talk(OtherScenarioType::QUEST_1, [hud] {
    overlay().scenarioIndex = QuestLesson::kAtDoor;
    PointAt(hud->prayRoom->DoorTransform(), {340, 340});
  });
}

}  // namespace pomble::tutorial
