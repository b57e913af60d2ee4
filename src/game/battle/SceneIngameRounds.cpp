/*
 * Carries a battle from the end of one round to the next, or to the result and out of the scene.
 * EndBattleCallback chooses between the routines CoNextRound and CoShowResult, while AbandonBattle
 * goes straight to the latter. CoShowResult sends the report, and EndPlay later confirms it and
 * leads to GoLobby. The stopwatch runs only while a round is fought, so each path here stops,
 * resets or restarts it.
 */
#include "game/arena/CrowdController.h"
#include "game/arena/ItemFighterHP.h"
#include "game/arena/PanelBattleInterface.h"
#include "game/arena/PanelGhostItem.h"
#include "game/arena/PanelResult.h"
#include "game/arena/PanelStageInterface.h"
#include "game/battle/EndPlayReport.h"
#include "game/battle/InDataGhost.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/IngameTutorial.h"
#include "game/battle/RootSystem.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/Stage.h"
#include "game/battle/UnitFighter.h"
#include "game/core/DialogScenario.h"
#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeScaleManager.h"
#include "game/net/Infra.h"
#include "game/services/ClipcastController.h"
#include "game/ui/ModuleSceneLoading.h"

namespace pomble {
namespace {

constexpr int kAbandonedSlot = -1;
constexpr float kPollSeconds = 0.1f;

}  // namespace

void SceneIngame::AbandonBattle() {
  IngameEnv& env = *IngameEnv::instance;
  // The first fighter other than the player's own is treated as the winner; without one, nothing
  // is abandoned.
  const auto winner =
      std::ranges::find_if(env.unitList, [&env](const auto& unit) { return unit != env.selectFighter; });
  if (winner == env.unitList.end()) return;
  Resume();
  env.gameState = GameState::End;
  // The fight ends for everyone, or they would brawl on behind the result, and be heard.
  for (const auto& fighter : env.livingFighters()) {
    fighter->CancelAct(true);
    fighter->Stop();
    fighter->RemoveAllBuffs();
  }
  StartRoutine(CoShowResult(*winner, true));
}

void SceneIngame::EndBattleCallback(const Ref<UnitFighter>& winUnit) {
  // Until this step is complete the player has to win. A draw counts as a loss here, because a
  // null winner is not the player's fighter, and the fight is replayed after a dialogue.
  if (!ScenarioManager::IsComplete(MainScenarioType::TUTO_LEVELUP) && winUnit != IngameEnv::instance->selectFighter) {
    ScenarioManager::instance()->SetEnd();
    DialogScenario::instance()->StartScenario(OtherScenarioType::USE_MIRACLE_FAIL_3,
                                              {this, &SceneIngame::ReplayTutorialFight});
    return;
  }
  mStopWatch.Stop();
  SoundManager::instance()->ClearLoop();
  CancelItem();
  // The winner's count must already include this round. With mRound at 2, a first win leads to
  // another round and a second to the result; a draw always means another round.
  const bool isMatchWon = winUnit && winUnit->data->winCount >= mRound;
  StartRoutine(isMatchWon ? CoShowResult(winUnit, false) : CoNextRound(winUnit));
}

void SceneIngame::ReplayTutorialFight() {
  IngameTutorial::ResetCooltimes();
  for (const auto& fighter : IngameEnv::instance->unitList) fighter->data->winCount = 0;
  // Leaves the watch at zero and stopped; CoNextRound starts it again once the stage does.
  mStopWatch.Reset();
  StartRoutine(CoNextRound(nullptr));
}

void SceneIngame::AddStar(const Ref<UnitFighter>& winUnit) {
  for (const auto& bar : IngameEnv::instance->hpList) bar->AddStar(winUnit);
}

Routine SceneIngame::CoNextRound(Ref<UnitFighter> winUnit) {
  IngameEnv& env = *IngameEnv::instance;
  co_await Seconds(0.5f);
  AddStar(winUnit);
  co_await Seconds(1.5f);
  if (IsCurrentStep(MainScenarioType::TUTO_TIERUP_3) && winUnit != env.selectFighter &&
      CheckMainScenario(MainScenarioType::NONE)) {
    co_await Until([] { return !IsCurrentStep(MainScenarioType::TUTO_TIERUP_3); });
  }

  // The loading cover takes 0.4 seconds to close, and the stage is reset only after that, so the
  // player does not see fighters jump back.
  ModuleSceneLoading::Show(nullptr, 0.4f);
  co_await Seconds(0.4f);
  env.ResetStage();
  // Holds the systems still while the cover lifts; the stage starts 0.4 seconds later.
  RootSystem::instance->SetEnabled(false);
  ModuleSceneLoading::Hide(nullptr, 0.2f);
  co_await Seconds(0.4f);
  env.StartStage();
  mStopWatch.Start();
}

Routine SceneIngame::CoShowResult(Ref<UnitFighter> unit, bool isAbandon) {
  IngameEnv& env = *IngameEnv::instance;
  co_await NextFrame();
  panelStageInterface->HideAll();
  if (env.ghostData) {
    env.ghostData->isPlayAI = false;
    panelGhostItem->Cancel();
  }
  CrowdController::instance->StopGimmickProcess();
  co_await Seconds(0.21f);

  AddStar(unit);
  // Recording ends before the wait for the remaining balloons, which is polled ten times a second.
  ClipcastController::Instance->StopRecording();
  while (env.curBalloonCount > 0) co_await Seconds(kPollSeconds);
  if (IsCurrentStep(MainScenarioType::TUTO_INGAME_3)) co_await CoTellOfCoins();
  // Needs a win by the player's fighter with no miracle used in any round. After abandoning, unit
  // is the opponent, so this is passed over.
  if (!mUseItem && unit == env.selectFighter) Infra::ReportAchieve(AchieveType::Takingafreeride, 1);

  // The reply to the report replaces the current stage.
  const auto stage = GameManager::currentStage;
  const int winnerSlot = isAbandon ? kAbandonedSlot : unit->data->slot;
  co_await Seconds(0.3f);
  const float musicFade = isAbandon ? 0.3f : 1.5f;
  SoundManager::instance()->StopBgm(FadeType::Cross, musicFade);
  if (!isAbandon) co_await Seconds(musicFade);

  panelBattleInterface->HideBattleInterface();
  panelResult->ShowResult(winnerSlot, stage->leagueStatus());
  int slot = 0;
  // Slots count from 1: the first fighter in the list is removed from slot 1, the next from slot
  // 2.
  for (const int fighterID : stage->fighterList()) UserFighterData::RemoveFighter(fighterID, ++slot);
  UserFighterData::Save();
  // Sent last, when the result is on screen and the fighters' removal is saved.
  mReport->Send(winnerSlot, winnerSlot == stage->SelectFighter);
}

// Uses isStopGround both to freeze the arena and as the signal to go on: the dialogue's callback
// clears it and the loop below notices. It must be set before the dialogue starts, or an early
// callback would be overwritten.
Routine SceneIngame::CoTellOfCoins() {
  TimeScaleManager::isStopGround = true;
  ScenarioManager::instance()->SetEnd().SetBlock(false);
  DialogScenario::instance()->StartScenario(OtherScenarioType::GET_COIN_1,
                                            [] { TimeScaleManager::isStopGround = false; });
  while (TimeScaleManager::isStopGround) co_await Seconds(kPollSeconds);
}

void SceneIngame::EndPlay(int winnerSlot, bool isWin) {
  mReport->Confirm(winnerSlot, isWin, {this, &SceneIngame::GoLobby});
}

void SceneIngame::GoLobby() {
  // Time scale outlives the scene, so it is put back before the lobby or the PvP screen loads.
  TimeScaleManager::ResetTimeScale();
  GameManager::FadeToScene(IsPvPStage() ? SceneType::PvP : SceneType::Lobby);
}

}  // namespace pomble
