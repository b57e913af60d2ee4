#include "game/arena/ResultAftermath.h"

#include "game/battle/IngameTutorial.h"
#include "game/battle/SceneIngame.h"
#include "game/collection/selection/Leagues.h"
#include "game/core/DialogScenario.h"
#include "game/core/PrefsHelper.h"
#include "game/core/ScenarioManager.h"
#include "game/data/Data_League.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserAreaStageData.h"

namespace pomble {
namespace {

constexpr int kLastGrade = kMasterStage - 1;
/// The review prompt's "ask me later", which the end of a grade lifts.
constexpr int kReviewPostponed = 5;

/// What the rival says after beating the player for an area: the first time, and from then on.
struct Gloat {
  SubScenarioType first;
  OtherScenarioType again;
};
const std::map<int, Gloat> kGloatByArea{
    {2, {SubScenarioType::RIVAL_WATERFALL_LOSE, OtherScenarioType::RIVAL_LOSE_0}},
    {3, {SubScenarioType::RIVAL_STONE_LOSE, OtherScenarioType::RIVAL_LOSE_0}},
    {4, {SubScenarioType::RIVAL_SNOW_LOSE, OtherScenarioType::RIVAL_LOSE_1}},
    {5, {SubScenarioType::RIVAL_FIRE_LOSE, OtherScenarioType::RIVAL_LOSE_2}},
};

bool RunCurrentStep() { return SceneIngame::instance->CheckMainScenario(MainScenarioType::NONE); }

void PlayGloat(int areaID) {
  const auto gloat = kGloatByArea.find(areaID);
  if (gloat == kGloatByArea.end() || ScenarioManager::CheckEvent(gloat->second.first)) return;
  DialogScenario::instance()->StartScenario(gloat->second.again);
}

bool IsNextStageReady(const UserAreaStageData& stage) {
  const bool isMaster = stage.StageID == kMasterStage;
  const auto area = UserAreaData::GetData(isMaster ? stage.AreaID + 1 : stage.AreaID);
  return area && area->GetCooltime(isMaster ? 1 : stage.StageID + 1) <= 0;
}

}  // namespace

Routine PlayResultStory(Shared<Data_League> league, bool isWin, bool isTierUp) {
  // A fight may be won without the stone ever finding its mark, and then there is no throw to praise.
  if (IsCurrentStep(MainScenarioType::TUTO_MIRACLE_4))
    ScenarioManager::SetComplete(MainScenarioType::TUTO_MIRACLE_4, false);
  if (!ScenarioManager::IsComplete(MainScenarioType::TUTO_END) && RunCurrentStep()) co_await Seconds(1);
  const bool awaitsSilver = IsCurrentStep(MainScenarioType::JUNGLE_SILVER_2);
  if (awaitsSilver && isWin && league->Grade > 1) RunCurrentStep();

  if (!isTierUp || league->Level != kLevelsPerGrade) co_return;
  if (league->Grade == kLastGrade && isWin) RunCurrentStep();
  if (league->Grade == kLastGrade && !isWin) PlayGloat(league->AreaID);
  if (PrefsHelper::GetInt(PrefsType::REVIEW, 0) == kReviewPostponed) PrefsHelper::SetInt(PrefsType::REVIEW, 0);
}

ResultChoices ResultChoices::After(const UserAreaStageData& stage, bool isWin) {
  if (!ScenarioManager::IsComplete(MainScenarioType::TUTO_END)) return {};
  const auto last = UserAreaStageData::GetLastAreaStage();
  const bool isLastStage = !last || last->LeagueID - (last->StageID == kMasterStage ? 1 : 0) == stage.LeagueID;
  return {.canRestart = isLastStage || !isWin, .canGoNext = !isLastStage && IsNextStageReady(stage)};
}

}  // namespace pomble
