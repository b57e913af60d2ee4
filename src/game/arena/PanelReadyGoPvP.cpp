/*
 * Puts both players' profiles into the ready-go overlay and reveals them in a flash of light at
 * the clash. StartEffect clears the last run before it hands over to the base, so the players stay
 * hidden until OnClash or a skip shows them.
 */
#include "game/arena/PanelReadyGoPvP.h"

#include "game/arena/HudMotion.h"
#include "game/arena/ItemIngamePlayerGroup.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserPvPData.h"

namespace pomble {

POMBLE_COMPONENT(PanelReadyGoPvP);

void PanelReadyGoPvP::Bind(Binder& bind) {
  ReadyGoOverlay::Bind(bind);
  BIND(imgCoverLight, goPlayersGroup, playerGroup, enemyGroup);
}

void PanelReadyGoPvP::StartEffect() {
  playerGroup->SetProfile(*UserInfoData::me(), *UserPvPData::me(), false);
  enemyGroup->SetProfile(InDataUserInfoSet::Cache(), false);
  // A flash still fading would otherwise go on into the new run.
  Tween::KillAll(imgCoverLight);
  imgCoverLight->SetActive(false);
  goPlayersGroup->SetActive(false);
  ReadyGoOverlay::StartEffect();
}

void PanelReadyGoPvP::OnClash() {
  goPlayersGroup->SetActive(true);
  imgCoverLight->SetActive(true);
  imgCoverLight->SetAlpha(1);
  Tween::Fade(imgCoverLight, 0, 0.25f).SetEase(Ease::OutCubic).OnComplete(Deactivate(imgCoverLight));
}

void PanelReadyGoPvP::OnSettled(bool isSkipped) {
  // A skip shows the players here without the flash, whether or not the clash was reached.
  if (isSkipped) goPlayersGroup->SetActive(true);
}

}  // namespace pomble
