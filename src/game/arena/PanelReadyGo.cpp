/*
 * Adds the league's details to the ready-go overlay once it has settled: the names of both sides,
 * smaller swords and the tier-up mark. The names appear if the battle has a ghost whose name is
 * not empty; the text and swords move in either case.
 */
#include "game/arena/PanelReadyGo.h"

#include "game/arena/HudMotion.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/Stage.h"
#include "game/data/Data_Ghost.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleText.h"

namespace pomble {

POMBLE_COMPONENT(PanelReadyGo);

void PanelReadyGo::Bind(Binder& bind) {
  // The start text and the swords used below are not bound here, so the base has to bind its own
  // parts.
  ReadyGoOverlay::Bind(bind);
  BIND(rtTierUp, playerGroup, txtPlayer, txtEnemy);
}

void PanelReadyGo::OnSettled(bool /*isSkipped*/) {
  CheckEnemy();
  CheckTierUp();
}

void PanelReadyGo::CheckEnemy() {
  if (IngameEnv::instance->ghostData) {
    const std::string name = ModuleText::Get(GameManager::currentStage->ghostData()->Name);
    if (!name.empty()) SetPlayerGroup(name);
  }
  txtStart->node().SetAnchoredPosition({0, -215});
  Tween::Scale(rtSwordLeft, {0.8f, 0.8f}, 0.3f).SetEase(Ease::InOutSine);
  // The negative x keeps this sword a mirror image of the left one.
  Tween::Scale(rtSwordRight, {-0.8f, 0.8f}, 0.3f).SetEase(Ease::InOutSine);
}

void PanelReadyGo::SetPlayerGroup(const std::string& enemyName) {
  txtPlayer->SetText(Text::Literal(UserInfoData::me()->Name));
  txtEnemy->SetText(enemyName);
  playerGroup->SetActive(true);
  playerGroup->alpha = 0;
  Tween::Fade(playerGroup, 1, 0.2f);
}

void PanelReadyGo::CheckTierUp() {
  if (!IsTierUpStage()) return;
  rtTierUp->SetActive(true);
  PopIn(rtTierUp, 0.6f);
}

}  // namespace pomble
