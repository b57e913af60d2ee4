/*
 * Gives the tutorial's steps their common means to hold the player, clear the screen and point at
 * things. Spotlight puts the overlay's hole over a node, and the pointing functions add a cursor
 * or an event to it. Steps that wait do so on the overlay's scenarioIndex, which they all share.
 */
#include "game/lobby/tutorial/Guide.h"

#include "game/lobby/LobbyHotspot.h"
#include "game/lobby/PanelCameraHandle.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/PanelStatus.h"

namespace pomble::tutorial {
namespace {

constexpr Vec2 kBackButtonHole{140, 134};
constexpr Vec2 kBackButtonHidden{70, -80};
constexpr float kBackButtonShownY = 60;
constexpr float kRevealTime = 0.4f;

}  // namespace

// The overlay is cleared and blocked at the call itself, but time passes only if the caller awaits
// the result.
Wait Pause(float seconds) {
  ClearAndBlock();
  return Seconds(seconds);
}

void HoldPlayer() {
  SUIPanel::ignoreBackPress = true;
  lobby().panelCameraHandle->SetActive(false);
}

void ReleasePlayer() {
  SUIPanel::ignoreBackPress = false;
  AllowFieldDrag();
}

void AllowFieldDrag() { lobby().panelCameraHandle->SetActive(true); }

void HideAltarButtons() {
  const PanelLobby& hud = *lobby().panelLobby;
  for (const auto& button : {hud.goBtnShaman, hud.goBtnSmith, hud.goBtnTotem}) button->SetActive(false);
}

void FadeHud() {
  lobby().panelStatus->HideAll(0.1f);
  FadeButtons();
}

void FadeButtons() {
  const auto buttons = lobby().panelLobby->canvasGroup;
  // Ends a fade that is still running, so that two do not pull at the same buttons.
  Tween::KillAll(buttons);
  Tween::Fade(buttons, 0, 0.3f);
}

Wait IndexReaches(int index) {
  return Until([index] { return overlay().scenarioIndex == index; });
}

// The end of the talk sets the index that the returned wait looks for. An index that is already
// current could end the wait before the talk does.
Wait Hear(int talk, int index) {
  overlay().SetEnd();
  Talk(talk, [index] { overlay().SetBlock(true).scenarioIndex = index; });
  return IndexReaches(index);
}

// Worked out once, so a node that moves afterwards leaves its hole behind.
Vec2 MiddleOf(const Node& target) { return target.ToWorld(target.rect().center()); }

ScenarioManager& Spotlight(NodeArg target, Vec2 size) {
  return overlay().SetDimWorld(MiddleOf(*target), size.x, size.y);
}

ScenarioManager& Spotlight(NodeArg target) { return Spotlight(target, target->rect().size()); }

void PointAt(NodeArg target, Vec2 size) { Spotlight(target, size).SetCursorWorld(MiddleOf(*target), 45); }

void PointAtBackButton(NodeArg button) {
  Spotlight(button, kBackButtonHole).SetBlock(false).SetEvent(ScenarioEventType::ExitMenu);
}

void RevealBackButton(const Ref<Node>& button, const Curve& curve) {
  button->SetActive(true);
  Tween::KillAll(button);
  button->SetAnchoredPosition(kBackButtonHidden);
  // The button slides from y = -80 to 60, and the hole is cut only when it has come to rest.
  Tween::AnchorPosY(button, kBackButtonShownY, kRevealTime).SetEase(curve).OnComplete({button, [button] {
                                                                                         PointAtBackButton(button);
                                                                                       }});
}

}  // namespace pomble::tutorial
