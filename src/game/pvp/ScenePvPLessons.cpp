/*
 * Plays the league's two lessons as routines made of talks, highlights and waits for the player's
 * taps. The step in scenarioIndex is shared by both: a talk starts from the step at which it
 * stands, and the end of the talk moves it on and lets the routine continue. Each lesson sets
 * ignoreBackPress at its start, and LastTalk lifts it once the closing talk is over.
 */
#include "game/core/DialogScenario.h"
#include "game/core/ScenarioManager.h"
#include "game/pvp/DialogMatch.h"
#include "game/pvp/DialogSelectTribe.h"
#include "game/pvp/DialogTierInfo.h"
#include "game/pvp/ItemBattleLog.h"
#include "game/pvp/ItemBestPlayer.h"
#include "game/pvp/PanelRank.h"
#include "game/pvp/PanelStatusPvP.h"
#include "game/pvp/ScenePvP.h"

namespace pomble {
namespace {

constexpr float kBeat = 0.3f;
constexpr float kLookTime = 2;

ScenarioManager& Overlay() { return *ScenarioManager::instance(); }

// Clears the overlay and blocks touches at once; the caller still has to await the result for the
// time to pass.
Wait Hold(float seconds) {
  Overlay().SetEnd().SetBlock(true);
  return Seconds(seconds);
}

/// Plays the talk of the step at which the lesson stands, and moves that on to `next`.
Routine Talk(SubScenarioType lesson, int next, Action<> then = nullptr) {
  // Touches are let through for the talk, and its callback blocks them again before anything else
  // runs.
  Overlay().SetEnd().SetBlock(false);
  DialogScenario::instance()->StartScenario(lesson, Unowned([next, then] {
                                              Overlay().SetBlock(true).scenarioIndex = next;
                                              then();
                                            }));
  // Waits for exactly this step, so next must differ from the current one. Were the step already
  // 7, a talk that leads to 7 would not be waited for.
  co_await Until([next] { return Overlay().scenarioIndex == next; });
  co_await Seconds(kBeat);
}

// Returns without waiting. The lesson counts as complete only when the talk ends, so one that is
// broken off earlier can start again.
void LastTalk(SubScenarioType lesson) {
  Overlay().SetEnd().SetBlock(false);
  DialogScenario::instance()->StartScenario(lesson, Unowned([lesson] {
                                              ScenarioManager::SetComplete(lesson);
                                              SUIPanel::ignoreBackPress = false;
                                            }));
}

/// Lights a place for a while, and dims the rest.
Routine Highlight(Vec2 position, Vec2 size, float seconds = kLookTime) {
  Overlay().SetDimWorld(position, size.x, size.y);
  co_await Seconds(seconds);
  Overlay().SetEnd();
  co_await Seconds(kBeat);
}

/// Leaves nothing but that button to be touched.
ScenarioManager& Offer(const Ref<Node>& button, Vec2 size) {
  return Overlay().SetEnd().SetBlock(false).SetDimWorld(button->position(), size.x, size.y);
}

}  // namespace

bool ScenePvP::CheckSubScenario(SubScenarioType type) {
  if (ScenarioManager::IsComplete(type)) return false;
  // Both lessons drive the same overlay and step, so the running one is stopped before another
  // starts.
  mScenarioProcess.Stop();
  if (type == SubScenarioType::PVP_START) mScenarioProcess = StartRoutine(StartLesson());
  if (type == SubScenarioType::PVP_TIER) mScenarioProcess = StartRoutine(TierLesson());
  return true;
}

Routine ScenePvP::StartLesson() {
  constexpr auto kLesson = SubScenarioType::PVP_START;
  SUIPanel::ignoreBackPress = true;
  co_await Hold(kBeat);

  co_await Talk(kLesson, 7);
  co_await Highlight(panelRank->rtList->position(), panelRank->rtList->size());
  co_await Highlight(panelRank->itemBattleLog->node().position(), {435, 390.4f});
  co_await Talk(kLesson, 8);
  co_await Highlight(panelRank->itemBestPlayer->node().position(), {695, 180});

  co_await Talk(kLesson, 9);
  Offer(rtMatchBtn, {326, 80}).SetCursorWorld(rtMatchBtn->position() + Vec2{0, 1}, 180, -1);
  // The match dialog opens only after a search has succeeded, so this wait covers the server's
  // reply as well as the tap.
  co_await Until([this] { return dialogMatch->node().isActive(); });
  co_await Hold(1.5f);

  co_await Talk(kLesson, 10);
  const auto tribeButton = dialogMatch->rtSelectTribe;
  Offer(tribeButton, {155, 100}).SetCursorWorld(tribeButton->position() + Vec2{1.75f, -0.1f}, 90);
  co_await Until([this] { return dialogSelectTribe->node().isActive(); });
  co_await Hold(1.5f);

  // The tribe choice has its back button in the same place as the match dialog.
  co_await Talk(kLesson, 11);
  Offer(dialogMatch->rtBtnBack, {140, 134}).SetEvent(ScenarioEventType::ExitMenu);
  // Closing the tribe choice is what moves the lesson on, so this waits for its node to become
  // inactive.
  co_await Until([this] { return !dialogSelectTribe->node().isActive(); });
  co_await Hold(1);

  const auto status = PanelStatusPvP::instance;
  // The step is already 12 when the callback runs. That passes the limit of 11 in ShowTokenGroup,
  // so the tokens appear although the lesson is not yet complete.
  co_await Talk(kLesson, 12, Guarded([status] { status->ShowTokenGroup(0.2f); }));
  Overlay().SetCursorWorld(status->rtToken->position() + Vec2{1, -1}, 45);
  co_await Highlight(status->rtToken->position(), status->rtToken->size(), 2.5f);
  LastTalk(kLesson);
}

Routine ScenePvP::TierLesson() {
  constexpr auto kLesson = SubScenarioType::PVP_TIER;
  SUIPanel::ignoreBackPress = true;
  co_await Hold(kBeat);

  // The first lesson may have left the step at 12, so it goes back to 0 for the first talk here.
  Overlay().scenarioIndex = 0;
  co_await Talk(kLesson, 1);
  // Talk leaves touches blocked, and this lets them through again during the highlight.
  Overlay().SetEnd().SetBlock(false);
  co_await Highlight({}, {1000, 100});
  co_await Talk(kLesson, 2);
  Overlay().SetEnd().SetBlock(false);
  co_await Highlight(dialogTierInfo->rtCond->position(), dialogTierInfo->rtCond->size());
  LastTalk(kLesson);
}

}  // namespace pomble
