/*
 * Plays the tutorial from waking up to the first fight with the stone. Most scripts set the screen
 * up, pause and start a talk, whose callback records the step and then points at the next control.
 * A step recorded with Pass is lost if the game is closed, while Save moves the point from which
 * the next start resumes. For that reason the later scripts look at the player's name, items, deck
 * and level, and skip or repair what is already done.
 */
#include "game/collection/selection/DialogArenaInfo.h"
#include "game/core/CameraController.h"
#include "game/core/SUtil.h"
#include "game/core/SoundManager.h"
#include "game/lobby/FieldManager.h"
#include "game/lobby/LobbyFollowerGroup.h"
#include "game/lobby/LobbyHotspot.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/tutorial/ArenaRoad.h"
#include "game/lobby/tutorial/Guide.h"
#include "game/lobby/tutorial/Steps.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/totem/shaman/DialogShaman.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble::tutorial {
namespace {

using enum MainScenarioType;

constexpr int kTextAskName = 9501;
// The apple and the stone are item ids, whereas the slot is an index into the deck: the apple goes
// into slot 0 and the stone into slot 1.
constexpr int kAppleID = 7;
constexpr int kStoneID = 1;
constexpr int kStoneSlot = 1;
constexpr int kFirstFollowers = 3;

void LowerCamera() {
  const auto camera = CameraController::instance;
  const auto place = [camera](float y) { camera->SetCamPos({0, y}); };
  // Placed by hand first, so that the starting height does not depend on when the tween makes its
  // first update.
  place(1.3f);
  Tween::Value(camera, 1.3f, 0, 1.2f, place).SetEase(Ease::OutSine);
}

// Runs at the end of the first talk. A new player's step is saved only once the name dialog calls
// back; with a name already there it is saved at once, and the lobby is asked to go on.
void AskName() {
  overlay().SetBlock(false);
  // The game may have been closed between taking the name and recording the step; a second name would cost gems.
  if (UserInfoData::me()->Name.empty()) return lobby().ShowInputName([] { Save(TUTO_START); }, kTextAskName);
  Save(TUTO_START);
  lobby().CheckMainScenario();
}

// An empty slot holds 0. Any other item in the slot counts as well, since the id is not compared
// with the stone's.
bool HoldsStone(DeckType deck) { return (*UserMiracleDeckData::GetData(deck))[kStoneSlot] != 0; }

// Leaves no back button to tap until LeaveShaman reveals it, and keeps the shop from scrolling
// away from the fixed spot that PointAtStone lights.
void KeepAtShaman() {
  lobby().dialogShaman->rtBtnBack->SetActive(false);
  lobby().dialogShaman->scrollShop->SetEnableDrag(false);
}

void PointAtStone(ScenarioEventType page) { overlay().SetDim({0, 163}, 105, 105).SetEvent(page); }

void AskToEquipStone() {
  Talk(TUTO_MIRACLE_1, [] { PointAtStone(ScenarioEventType::EquipStone); });
}

}  // namespace

Routine WakeUp() {
  ClearAndBlock();
  LowerCamera();
  lobby().panelLobby->HideInfo();
  lobby().goEvent->SetActive(true);
  lobby().animEvent->Play("Intro_Lobby_Start");
  FieldManager::instance->particle->Play();
  SoundManager::instance()->PlaySFX(SFXType::Bush1);
  co_await Seconds(0.5f);
  FieldManager::instance->particle->Stop();
  co_await SUtil::WaitForComplete(lobby().animEvent);
  co_await Seconds(0.5f);
  // The blocker stays until the name is asked for.
  Speak(TUTO_START, AskName);
}

Routine SendToJungle() {
  lobby().panelLobby->HideInfo();
  Talk(TUTO_NAME_CONFIRM, [] {
    Pass(TUTO_NAME_CONFIRM);
    PointToJungle();
  });
  // Nothing is awaited here, but without a `co_return` the function would not be a coroutine.
  co_return;
}

Routine ShowFirstArena() {
  TrimAreaPanel();
  co_await Pause(1);
  Talk(TUTO_INGAME_0, [] {
    // Recorded before the hint appears, so that the step already counts when the player follows
    // it.
    Pass(TUTO_INGAME_0);
    PointAtFirstStage();
  });
}

Routine ShowFighters() {
  lobby().panelStatus->HideAll(0.1f);
  TrimArenaDialog();
  co_await Pause(1);
  Talk(TUTO_INGAME_1, [] {
    Pass(TUTO_INGAME_1);
    PointAtFighters();
  });
}

Routine ShowStartButton() {
  co_await Pause(0.3f);
  overlay().SetBlock(false);
  PointAtStart();
}

Routine WelcomeFollowers() {
  ClearAndBlock();
  // Three followers at 0.15 seconds each and the pause after them put the talk about 3.45 seconds
  // after the start.
  for (int i = 0; i < kFirstFollowers; ++i) {
    lobby().panelLobby->followerGroup->ShowFollower();
    co_await Seconds(0.15f);
  }
  co_await Seconds(3);
  Talk(TUTO_FOLLOWER, [] {
    Pass(TUTO_FOLLOWER);
    Spotlight(lobby().panelLobby->goBtnShaman, {180, 200}).SetEvent(ScenarioEventType::SelectShaman);
  });
}

Routine ShowStone() {
  KeepAtShaman();
  // If the purchase reached the server and the record of the step did not, there is nothing left to buy.
  if (UserItemData::GetData(kStoneID)) co_return co_await ShowMiracleSlot();
  co_await Pause(1);
  Talk(TUTO_MIRACLE_0, [] {
    Pass(TUTO_MIRACLE_0);
    PointAtStone(ScenarioEventType::BuyStone0);
  });
}

Routine ShowMiracleSlot() {
  // Saved before the talk, because LeaveShaman repeats the request for as long as the slot is
  // empty; a player who quits here loses nothing.
  Save(TUTO_MIRACLE_1);
  co_await Pause(0.5f);
  AskToEquipStone();
}

// With the shop open and the slot still empty it does nothing, which leaves the current hint
// alone. With the shop closed it opens it again, and asks once more for the stone if the slot is
// empty. Only a filled slot leads to the last talk and the way out.
Routine LeaveShaman() {
  const auto shop = lobby().dialogShaman;
  if (shop->isShow() && !HoldsStone(DeckType::Current)) co_return;
  lobby().ShowShamanDialog();
  KeepAtShaman();
  co_await Pause(0.75f);
  if (!HoldsStone(DeckType::Current)) co_return AskToEquipStone();
  Talk(TUTO_MIRACLE_2, [shop] {
    // Gives back the back key alone; ReleasePlayer would allow the drag to another field too.
    SUIPanel::ignoreBackPress = false;
    overlay().SetBlock(true);
    Save(TUTO_MIRACLE_2);
    RevealBackButton(shop->rtBtnBack, shop->curve);
  });
}

Routine LeadToStoneFight() {
  overlay().SetEnd();
  CloseSideRoads();
  // A player above level 1 is past this fight, so the step is saved as TUTO_LEVELUP and the lobby
  // looks for the next one.
  if (UserInfoData::me()->Level > 1) {
    Save(TUTO_LEVELUP);
    lobby().CheckMainScenario();
    co_return;
  }
  // The deck is saved on leaving the shop, which a player who quit there never did.
  if (!HoldsStone(DeckType::Me)) {
    const auto deck = UserMiracleDeckData::GetData(DeckType::Me);
    deck->SetItemData(0, UserItemData::GetData(kAppleID));
    deck->SetItemData(kStoneSlot, UserItemData::GetData(kStoneID));
  }
  co_await Seconds(0.3f);
  overlay().SetBlock(false);
  // The hint depends on where the player is: at the altar, in the arena's dialog, or anywhere
  // else, where the first stage is pointed at after 0.6 seconds in all.
  if (IsAtAltar()) {
    lobby().panelLobby->goBtnShaman->SetActive(false);
    PointToJungle();
  } else if (lobby().dialogArenaInfo->isShow()) {
    PointAtStart();
  } else {
    co_await Seconds(0.3f);
    PointAtFirstStage();
  }
}

}  // namespace pomble::tutorial
