// The lobby's openers for the choice of a match.
#include "game/collection/ViewDataFighterCollectionInfo.h"
#include "game/collection/selection/DialogAreaInfo.h"
#include "game/collection/selection/DialogArenaInfo.h"
#include "game/collection/selection/DialogArenaRole.h"
#include "game/collection/selection/DialogFighterInfo.h"
#include "game/collection/selection/DialogSelectMode.h"
#include "game/core/GameManager.h"
#include "game/data/Data_League.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserInfoData.h"
#include "model/rules/Prices.h"

namespace pomble {

// Chooses between two dialogs: if the league, area and player level allow a tier up, the mode
// dialog comes first, otherwise the arena dialog opens as a normal match. The stage is stored
// before the test because CanTierUp takes its league from there. Both IDs must belong to existing
// data, as the results are dereferenced unchecked.
void SceneLobby::ShowArenaInfo(int areaID, int stageID) {
  GameManager::currentStage = UserAreaStageData::GetData(areaID, stageID);
  if (CanTierUp(*GameManager::currentStage->leagueData(), *UserAreaData::GetData(areaID), UserInfoData::me()->Level)) {
    return ShowSelectMode(areaID, stageID);
  }
  ShowArenaInfo(areaID, stageID, false);
}

void SceneLobby::ShowArenaInfo(int areaID, int stageID, bool isTierUp) {
  // The dialog reads the stage as it is shown.
  GameManager::currentStage = UserAreaStageData::GetData(areaID, stageID);
  dialogArenaInfo->ShowDialog();
  dialogArenaInfo->SetData(areaID, stageID, isTierUp);
}

// Leaves GameManager::currentStage as it is; the opener above has set it by the time it calls
// this, and a direct caller has to see to it.
void SceneLobby::ShowSelectMode(int areaID, int stageID) {
  dialogSelectMode->ShowDialog();
  dialogSelectMode->SetData(areaID, stageID);
}

void SceneLobby::ShowAreaInfo(int areaID) {
  dialogAreaInfo->SetData(areaID);
  dialogAreaInfo->ShowDialog();
}

// Takes the stage data itself instead of IDs, and does not touch the current stage.
void SceneLobby::ShowArenaRole(const Shared<UserAreaStageData>& data, bool isTierUp) {
  dialogArenaRole->SetData(data, isTierUp);
  dialogArenaRole->ShowDialog();
}

void SceneLobby::ShowFighterInfo(const Shared<ViewDataFighterCollectionInfo>& data) {
  dialogFighterInfo->SetData(data);
  dialogFighterInfo->ShowDialog();
}

// Looks up the view data for a tribe and grade, then goes through the overload above.
void SceneLobby::ShowFighterInfo(int tribeID, int grade, bool acquired) {
  ShowFighterInfo(ViewDataFighterCollectionInfo::GetData(tribeID, grade, acquired));
}

}  // namespace pomble
