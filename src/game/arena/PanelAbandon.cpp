/*
 * Asks the player to confirm giving up a battle and shows the price: trophies in a PvP stage,
 * followers in a league stage. ShowAbandon refills the texts through Init before it opens the
 * popup, so the price fits the stage now running. The No button goes through SceneIngame, while
 * Yes closes the panel itself and then has the scene abandon the battle.
 */
#include "game/arena/PanelAbandon.h"

#include "game/arena/HudMotion.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/Stage.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_League.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/state/UserPvPData.h"
#include "game/ui/ModuleText.h"
#include "game/ui/PopupEffect.h"

namespace pomble {
namespace {

constexpr int kTextYes = 104;
constexpr int kTextNo = 105;
constexpr int kTextLoseFollowers = 111;
constexpr int kTextContinue = 695;
constexpr int kTextGiveUp = 696;
constexpr int kTextLoseTrophies = 765;

}  // namespace

POMBLE_COMPONENT(PanelAbandon);

void PanelAbandon::Bind(Binder& bind) {
  BIND(txtDesc, txtYes, txtNo, txtLose, imgPenaltyIcon);
  BIND_ATTRS(sprFollower, sprTrophy);
  bind.Self(effect);
  bind.Click("btnYes", {this, &PanelAbandon::OnClickYes});
  bind.Click("btnNo", [] { SceneIngame::instance->HideAbandonPanel(); });
}

void PanelAbandon::Init() {
  const bool isPvP = IsPvPStage();
  ModuleText::Set(txtDesc, isPvP ? kTextLoseTrophies : kTextLoseFollowers);
  ModuleText::Set(txtYes, isPvP ? kTextGiveUp : kTextYes);
  ModuleText::Set(txtNo, isPvP ? kTextContinue : kTextNo);
  imgPenaltyIcon->sprite = isPvP ? sprTrophy : sprFollower;
  if (isPvP) {
    const int change = ConfigData::GetChangeTrophy(UserPvPData::me()->Trophy, InDataUserInfoSet::Cache().trophy, false);
    // The trophy change is printed as it comes, whereas the league penalties below get their minus
    // sign from the format: a LosePenalty of 30 reads -30.
    txtLose->SetText(Format("{0:D}", change));
  } else {
    const auto league = GameManager::currentStage->leagueData();
    txtLose->SetText(Format("-{0:D}", IsTierUpStage() ? league->TierUpPenalty : league->LosePenalty));
  }
}

void PanelAbandon::ShowAbandon() {
  Init();
  mIsShow = true;
  SetActive(true);
  effect->Open();
}

void PanelAbandon::HideAbandon() {
  // The exchange lets the popup close once per showing, so a further call does nothing.
  if (std::exchange(mIsShow, false)) effect->Close(Deactivate(node()));
}

void PanelAbandon::OnClickYes() {
  HideAbandon();
  SceneIngame::instance->AbandonBattle();
}

}  // namespace pomble
