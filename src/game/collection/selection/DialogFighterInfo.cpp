/*
 * Shows a tribe's page with the player's favour, leaving the moves in and out to the page.
 */
#include "game/collection/selection/DialogFighterInfo.h"

#include "game/collection/ViewDataFighterCollectionInfo.h"
#include "game/collection/fighters/FavorabilityGauge.h"
#include "game/collection/fighters/ItemFighterCollectionInfo.h"
#include "game/data/Data_Tribe.h"
#include "game/lobby/PanelStatus.h"
#include "game/state/UserFighterCollectionData.h"

namespace pomble {

POMBLE_COMPONENT(DialogFighterInfo);

void DialogFighterInfo::Bind(Binder& bind) {
  bind.Self(page);
  BIND(favorability);
  bind.Click("btnClose", {this, &DialogFighterInfo::BackPress});
}

void DialogFighterInfo::SetData(const Shared<ViewDataFighterCollectionInfo>& infoData) {
  page->Set(*infoData);
  // The view data names the tribe, but the favour comes from the player's collection, which must
  // have an entry for that TribeID.
  SetFavorabilityGuage(UserFighterCollectionData::GetTribeDataList().at(infoData->tribeData->TribeID)->FavorabilityExp);
}

void DialogFighterInfo::SetFavorabilityGuage(int exp) { favorability->Set(exp); }

void DialogFighterInfo::UpdateInfo() {
  ShowInfo();
  // Only the lobby has this bar.
  if (PanelStatus::instance) PanelStatus::instance->MakeRoom();
}

void DialogFighterInfo::ShowInfo() { page->Show(); }

void DialogFighterInfo::HideInfo() {
  // Nothing is to follow this disappearance, so no callback is passed, unlike in BackPress.
  if (isShow()) page->Disappear(nullptr);
}

void DialogFighterInfo::BackPress() {
  // A second press while the page is leaving is ignored, so the exit isn't started twice. Hide is
  // left to the page's callback.
  if (isShow() && !page->hidingNow()) page->Disappear({this, &DialogFighterInfo::Hide});
}

}  // namespace pomble
