/*
 * Guides the player from the altar into a fight, one helper for each stop. The Point functions set
 * up the overlay with a hole, a cursor or the event of the step, while the Trim functions hide
 * buttons that lead off the road.
 */
#include "game/lobby/tutorial/ArenaRoad.h"

#include "game/collection/selection/DialogArenaInfo.h"
#include "game/collection/selection/DialogSelectMode.h"
#include "game/collection/selection/PanelArea.h"
#include "game/lobby/FieldManager.h"
#include "game/lobby/tutorial/Guide.h"
#include "game/state/UserFighterData.h"

namespace pomble::tutorial {

using enum ScenarioEventType;

bool IsAtAltar() { return FieldManager::instance->curFieldType() == FieldType::Altar; }

void TrimAreaPanel() {
  lobby().panelArea->goBtnGroup->SetActive(false);
  lobby().panelArea->goAreaIconGroup->SetActive(false);
}

void TrimArenaDialog() { lobby().dialogArenaInfo->rtBtnBack->SetActive(false); }

void CloseSideRoads() {
  TrimAreaPanel();
  TrimArenaDialog();
}

void PointToJungle() {
  // This step is made by dragging the field, so the overlay must let touches through and the drag
  // must be on.
  overlay().SetEvent(GoToArena).SetBlock(false);
  AllowFieldDrag();
}

void PointAtFirstStage() {
  // The stage list must already be filled, as front() needs an element.
  Spotlight(lobby().panelArea->stageList.front(), {200, 1200}).SetEvent(SelectArena).SetBlock(false);
}

void PointAtFighters() { overlay().SetDim({0, -258}, 500, 156).SetEvent(SelectFighter); }

void PointAtStart() {
  if (!UserFighterData::selectFighter()) return PointAtFighters();
  Spotlight(lobby().dialogArenaInfo->rtBtnStart, {190, 200}).SetEvent(GameStart).SetBlock(false);
}

void PointAtPromotionMatch() {
  Spotlight(lobby().dialogSelectMode->rtTierUp).SetCursor({76, -200}, -45).SetBlock(false);
}

}  // namespace pomble::tutorial
