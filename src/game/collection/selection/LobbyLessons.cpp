/*
 * Decides, when something appears during stage choice, whether the tutorial, the main story or a
 * side lesson should go on. The handlers compare the current main scenario step with the player's
 * areas and leagues, then ask the lobby to play it. Until the tutorial is over, filling an arena
 * or showing a fighter plays the current step without further conditions. Explanation dialogs work
 * differently: they move the scenario's index on.
 */
#include "game/collection/selection/LobbyLessons.h"

#include "game/collection/selection/Leagues.h"
#include "game/core/ScenarioManager.h"
#include "game/data/Data_League.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/UserAreaData.h"

namespace pomble {
namespace {

using enum MainScenarioType;

/// The values of `ScenarioManager::scenarioIndex` at which a lesson waits for an explanation.
constexpr int kAwaitsOpening = 2;
constexpr int kAwaitsClosing = 4;

// Moves on only from the awaited index. Opening an explanation turns 2 into 3, and opening it
// again changes nothing; closing one counts only at 4.
void AdvanceFrom(int waitingAt) {
  if (int& index = ScenarioManager::instance()->scenarioIndex; index == waitingAt) ++index;
}

MainScenarioType CurrentStep() { return static_cast<MainScenarioType>(ScenarioManager::curMainScenario()); }

void PlayCurrentStep() {
  if (SceneLobby::instance) SceneLobby::instance->CheckMainScenario(NONE);
}

void Offer(SubScenarioType lesson, bool isForce) {
  if (SceneLobby::instance) SceneLobby::instance->CheckSubScenario(lesson, isForce);
}

// An area without a record gives 0, which fails the grade checks below.
int GradeIn(int areaID) {
  const auto area = UserAreaData::GetData(areaID);
  return area ? area->Grade : 0;
}

bool StoryGoesOnAt(FieldType field) {
  // A new area's chapter starts on its own field, once the area before it has reached grade 4. For
  // WATERFALL_START that means field 2 and grade 4 in area 1.
  const auto arrivesIn = [field](int areaID) { return AreaOf(field) == areaID && GradeIn(areaID - 1) >= kMasterStage; };
  switch (CurrentStep()) {
    case JUNGLE_START:
      return true;
    case JUNGLE_BRONZE_CLEAR:
      return GradeIn(1) >= 2;
    case WATERFALL_START:
      return arrivesIn(2);
    case ROCK_START:
      return arrivesIn(3);
    case SNOW_START:
      return arrivesIn(4);
    case FIRE_START:
      return arrivesIn(5);
    default:
      return false;
  }
}

bool StoryGoesOnIn(const LeagueRow& league, bool isTierUp) {
  // The last promotion match before the master stage: grade 3, level 3.
  const bool isFinal = isTierUp && league.Grade == kMasterStage - 1 && league.Level == kLevelsPerGrade;
  switch (CurrentStep()) {
    case JUNGLE_SILVER_0:
      return league.Grade > 1;
    case WATERFALL_ARENA:
      return league.AreaID == 2;
    case ROCK_ARENA:
      return league.AreaID == 3;
    case SNOW_ARENA:
      return league.AreaID == 4;
    case FIRE_ARENA:
      return league.AreaID == 5;
    case FIRE_ZURA:
      return league.AreaID == 5 && league.Grade == 2;
    case WATERFALL_LAST:
      return isFinal && league.AreaID == 2;
    case ROCK_LAST:
      return isFinal && league.AreaID == 3;
    case SNOW_LAST:
      return isFinal && league.AreaID == 4;
    case FIRE_LAST:
      return isFinal && league.AreaID == 5;
    default:
      return false;
  }
}

}  // namespace

void LobbyLessons::ResumeTutorial() {
  if (!IsPastTutorial()) PlayCurrentStep();
}

bool LobbyLessons::OnAreaShown(FieldType field) {
  // The lobby is asked only if the step fits this field, and its answer becomes the result, which
  // PanelArea uses to hold back a match it would reopen.
  return StoryGoesOnAt(field) && SceneLobby::instance->CheckMainScenario();
}

void LobbyLessons::OnArenaShown() {
  const auto lesson = SubScenarioType::ARENA_RULE;
  if (CurrentStep() == JUNGLE_SILVER_2 && !ScenarioManager::IsComplete(lesson)) Offer(lesson, true);
}

void LobbyLessons::OnArenaFilled(const LeagueRow& league, bool isTierUp) {
  // During the tutorial nothing else may cut in, so the story checks and side lessons below are
  // skipped.
  if (!IsPastTutorial()) return PlayCurrentStep();
  if (StoryGoesOnIn(league, isTierUp)) PlayCurrentStep();

  // Matches one exact league: is(1, 3, 1) means area 1, grade 3, level 1.
  const auto is = [&league](int areaID, int grade, int level) {
    return league.AreaID == areaID && league.Grade == grade && league.Level == level;
  };
  if (isTierUp && is(1, 1, 2)) Offer(SubScenarioType::GHOST_AI, false);
  if (is(1, 3, 1)) Offer(SubScenarioType::CROWD_0, false);
  if (is(2, 2, 1)) Offer(SubScenarioType::CROWD_1, false);
}

void LobbyLessons::OnFighterShown() {
  // After the tutorial, just one step still waits for a fighter to be shown; at other steps the
  // call does nothing.
  if (!IsPastTutorial() || CurrentStep() == JUNGLE_SILVER_1) PlayCurrentStep();
}

void LobbyLessons::OnExplanationOpened() { AdvanceFrom(kAwaitsOpening); }

void LobbyLessons::OnExplanationClosed() { AdvanceFrom(kAwaitsClosing); }

}  // namespace pomble
