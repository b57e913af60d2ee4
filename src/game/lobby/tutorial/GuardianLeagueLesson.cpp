// The lobby's part of the PvP tutorial. The screens that it points at start it again for each of its steps.
#include "game/lobby/LobbyHotspot.h"
#include "game/lobby/LobbyScripts.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/tutorial/Guide.h"
#include "game/lobby/tutorial/Steps.h"
#include "game/pvp/DialogInputComment.h"
#include "game/pvp/DialogProfile.h"
#include "game/pvp/ItemProfile.h"
#include "game/state/UserInfoData.h"
#include "game/totem/shaman/LobbyShaman.h"
#include "game/ui/ModuleText.h"
#include "game/ui/UIMessageBox.h"

namespace pomble::tutorial {
namespace {

constexpr int kTextEnterGate = 9564;
constexpr float kShamanWalkTime = 6;
constexpr float kSlideTail = 0.32f;

/// Plays the talk of the current index, and then moves on to the next and points the way there.
void TalkThen(int nextIndex, void (*point)()) {
  Talk(SubScenarioType::PVP_START, [nextIndex, point] {
    ClearAndUnblock().scenarioIndex = nextIndex;
    point();
  });
}

Routine ShowProfileButton() {
  FadeButtons();
  co_await Seconds(0.5f);
  TalkThen(PvPLesson::kOpenProfile, [] { PointAt(lobby().panelStatus->rtProfile, {300, 72}); });
}

Routine ShowCommentButton() {
  // The profile is still popping up, and the hole must lie where the button comes to rest.
  co_await Seconds(0.4f);
  const auto button = lobby().dialogProfile->itemProfile->btnComment;
  ClearAndUnblock();
  PointAt(button, button->rect().size());
}

Routine ShowCommentBox() {
  co_await Seconds(1);
  TalkThen(PvPLesson::kCommentEntered, [] { Spotlight(lobby().dialogInputComment->node().Find("rtBox")); });
}

Routine LeaveProfile() {
  FadeHud();
  co_await Seconds(0.4f);
  TalkThen(PvPLesson::kProfileClosed, [] {
    SUIPanel::ignoreBackPress = false;
    PointAtBackButton(lobby().dialogProfile->rtBtnBack);
  });
}

Routine SendToGate() {
  FadeHud();
  lobby().panelLobby->SetLobbyUI(static_cast<int>(MainScenarioType::NONE), true);
  lobby().panelLobby->goBtnQuest->SetActive(false);
  co_await Seconds(0.4f);
  overlay().SetEvent(ScenarioEventType::GoToPvP).SetBlock(false).scenarioIndex = PvPLesson::kGoToField;
  AllowFieldDrag();
}

Routine ShowGate() {
  co_await Seconds(0.01f);
  FadeHud();
  lobby().pvpShaman->SetActive(true);
  lobby().pvpShaman->Appear();
  // The slide that brought the player here gives the back key back as it ends.
  co_await Seconds(kSlideTail);
  HoldPlayer();
  co_await Seconds(kShamanWalkTime - kSlideTail);
  TalkThen(PvPLesson::kAtGate, [] {
    overlay().messageBox->Show(ModuleText::Get(kTextEnterGate));
    PointAt(lobby().panelLobby->goBtnPvP, {300, 360});
  });
}

}  // namespace

Routine LeadToGuardianLeague() {
  int& index = ClearAndBlock().scenarioIndex;
  if (index == PvPLesson::kStart && !UserInfoData::me()->Comment.empty()) index = PvPLesson::kProfileClosed;
  switch (index) {
    case PvPLesson::kStart:
      return ShowProfileButton();
    case PvPLesson::kOpenProfile:
      return ShowCommentButton();
    case PvPLesson::kOpenComment:
      return ShowCommentBox();
    case PvPLesson::kCommentEntered:
      return LeaveProfile();
    case PvPLesson::kProfileClosed:
    case PvPLesson::kGoToField:
      return SendToGate();
    case PvPLesson::kAtField:
      return ShowGate();
    default:
      overlay().SetBlock(false);
      ReleasePlayer();
      return {};
  }
}

}  // namespace pomble::tutorial
