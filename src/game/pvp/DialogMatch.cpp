/*
 * Prepares a PvP fight against the cached opponent and starts it. SetData does the main work: it
 * fills both player cards, copies the opponent's decks into the Ghost decks, creates the two
 * fighters and writes their common strength. Only then is one fighter described, by the slot kept
 * in mShownSlot. A paid refresh asks the server for another opponent and runs the same fill again
 * through ShowInfo. Starting waits for the server, then records the stage and the player's
 * standing before the scene changes.
 */
#include "game/pvp/DialogMatch.h"

#include "game/collection/selection/ItemFighterInfo.h"
#include "game/collection/selection/ItemFighterInfoToggleButton.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Config.h"
#include "game/data/Data_Fighter.h"
#include "game/data/Data_PvPTier.h"
#include "game/net/APIConnecter.h"
#include "game/pvp/DeckCard.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/pvp/ItemMatchPlayerGroup.h"
#include "game/pvp/PanelStatusPvP.h"
#include "game/pvp/ScenePvP.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserFighterData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserPvPData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/ui/ModuleLoading.h"

namespace pomble {
namespace {

constexpr int kHpPerAttack = 15;

Shared<Data_PvPTier> OwnTier() { return Data_PvPTier::GetData(UserPvPData::me()->Tier); }

/// Both fighters start from the mean power of the two totem poles.
int BaseAttack(const UserTotemDeckData& one, const UserTotemDeckData& other) {
  // The halving is done in integers before the weight is applied: sums of 100 and 105 give 205 / 2
  // = 102, and a weight of 3 makes 306.
  return (one.GetStatusSum() + other.GetStatusSum()) / 2 * Data_Config::GetInt(ConfigType::PVP_FIGHTER_STATUS_WEIGHT);
}

}  // namespace

POMBLE_COMPONENT(DialogMatch);

void DialogMatch::Bind(Binder& bind) {
  BIND(itemPlayerInfo, itemEnemyInfo, itemFighterInfo, matchPlayer, matchEnemey, txtRefreshPrice);
  BIND(rtMatchGroup, rtBody, rtBtnStart, rtBtnRule, rtSelectTribe);
  BIND_ATTRS(curve);
  bind.Self(canvasGroup);
  rtBtnBack = bind.Click("btnBack", {this, &DialogMatch::BackPress})->node();
  bind.Click("btnStart", {this, &DialogMatch::OnClick_Start});
  bind.Click("btnRefresh", {this, &DialogMatch::OnClick_Refresh});
  bind.Click("rtSelectTribe", {this, &DialogMatch::OnlClick_SelectTribe});
  bind.Click("rtBtnRule", [] { ScenePvP::instance->ShowPvPRole(OwnTier()); });
  // A click on either side passes its slot to SetFighterInfo, so both groups share one handler.
  for (const auto& side : {matchPlayer, matchEnemey}) side->OnClickFighterInfo = {this, &DialogMatch::SetFighterInfo};
  itemFighterInfo->OnClickFighterCallback = [](int tribeID, int grade, bool acquired) {
    ScenePvP::instance->ShowFighterInfo(tribeID, grade, acquired);
  };
}

void DialogMatch::ShowInfo() {
  canvasGroup->alpha = 1;
  // The opponent is read from the cache at each showing, which is how a refreshed one gets onto
  // the screen.
  SetData(InDataUserInfoSet::Cache());
  OnShowCallback();
  AppearEffect(true);
}

void DialogMatch::SetData(const InDataUserInfoSet& enemyData) {
  ScenePvP* scene = ScenePvP::instance.get();
  const auto pvp = UserPvPData::me();
  const auto totems = UserTotemDeckData::GetData(DeckType::Me);
  const std::string name = UserInfoData::me()->Name;
  ShowDecks(*itemPlayerInfo, totems, UserMiracleDeckData::GetData(DeckType::Me),
            {scene, &ScenePvP::ShowShamanDialogFocus});
  ShowDecks(*itemEnemyInfo, enemyData.totemDeckData, enemyData.miracleDeckData, {scene, &ScenePvP::ShowMiracleInfo});
  // The opponent's fighter is described with the Ghost decks, as a rival's is.
  UserTotemDeckData::GetData(DeckType::Ghost)->CopyData(enemyData.totemDeckData);
  // CopyData fills the existing Ghost decks, so whatever they held for an earlier rival is
  // overwritten.
  UserMiracleDeckData::GetData(DeckType::Ghost)->CopyData(enemyData.miracleDeckData);

  // A tribe that lends no grade still fights at grade 1, and the same value goes to the card and
  // to the fighter.
  const int grade = std::max(1, ScenePvP::GetUserTribeGrade(pvp->SelectTribe));
  matchPlayer->SetData(name, pvp->Tier, pvp->Trophy, kPlayerSlot, pvp->SelectTribe, grade);
  matchEnemey->SetData(enemyData.name, enemyData.tier, enemyData.trophy, kEnemySlot, enemyData.selectTribeID,
                       enemyData.selectTribeGrade);
  // Both fighters must be registered before the strength is written below, as the row is reached
  // through the selected one.
  UserFighterData::SetSelectFighter(UserFighterData::GetDataPvP(kPlayerSlot, pvp->SelectTribe, grade));
  UserFighterData::SetGhostFighter(
      UserFighterData::GetDataPvP(kEnemySlot, enemyData.selectTribeID, enemyData.selectTribeGrade));

  // The two fighters share one row of the table.
  const auto row = UserFighterData::selectFighter()->localData();
  const int attack = BaseAttack(*totems, *enemyData.totemDeckData);
  row->AtkPower = attack;
  // An attack of 306 gives 306 * 15 = 4590 health.
  row->Hp = attack * kHpPerAttack;

  itemFighterInfo->toggleTotem->SetIsOn(true);
  // Comes after the strength is written, so that the description is not filled from the old
  // numbers. The slot chosen earlier is kept across a refresh.
  SetFighterInfo(mShownSlot);
  txtRefreshPrice->SetText(std::to_string(RefreshPrice()));
}

// Fetches the fighter by slot each time instead of keeping a pointer, because SetData may have
// registered new ones.
void DialogMatch::SetFighterInfo(int slot) {
  mShownSlot = slot;
  matchPlayer->SetChosen(slot == kPlayerSlot);
  matchEnemey->SetChosen(slot == kEnemySlot);
  itemFighterInfo->SetData(slot == kPlayerSlot ? UserFighterData::selectFighter() : UserFighterData::ghostFighter());
}

int DialogMatch::RefreshPrice() {
  // The first call fixes the price for this dialog, so the label and the coin check in
  // OnClick_Refresh use the same number.
  if (!mRefreshPrice) mRefreshPrice = OwnTier()->RefreshPrice;
  return *mRefreshPrice;
}

void DialogMatch::OnClick_Start() {
  // The fight is entered from the completion callback, so a click alone changes neither music nor
  // scene.
  APIConnecter::StartPlayPvP(WhileBusy(Guarded([] { EnterBattle(); })));
}

void DialogMatch::EnterBattle() {
  SoundManager::instance()->PlaySFX(SFXType::RoundStart);
  SoundManager::instance()->StopBgm(FadeType::Cross, 1);
  // Tier and trophies are stored as they stand before the fight.
  GameManager::prevLevel = UserPvPData::me()->Tier;
  GameManager::prevFollower = UserPvPData::me()->Trophy;
  SetUserAreaStageDataForPvP();
  GameManager::FadeToScene(SceneType::Ingame);
}

void DialogMatch::SetUserAreaStageDataForPvP() {
  const auto stage = MakeShared<UserAreaStageData>();
  stage->AreaID = 1;
  // The stage takes the tier's grade, while the league below takes the tier itself; swapping them
  // would point at different entries.
  stage->StageID = OwnTier()->Grade;
  stage->LeagueID = UserPvPData::me()->Tier;
  stage->Status = static_cast<int>(LeagueStatus::PvP);
  stage->Fighter1 = stage->Fighter2 = ConfigData::PVP_FIGHTER_ID;
  stage->SelectFighter = kPlayerSlot;
  stage->EnermyFighter = kEnemySlot;
  // Both globals share one object, so a change through either is seen through the other.
  GameManager::currentStage = GameManager::pvpStage = stage;
}

void DialogMatch::OnClick_Refresh() {
  // Checked before the loading cover goes up, so a player short of coins gets the message and no
  // request is sent.
  if (UserInfoData::me()->Coin < RefreshPrice()) return APIConnecter::CommonFail(ServerState::NeedCoin);
  ScenePvP::instance->ShowMatchLoading();
  APIConnecter::RefreshMatchUserData(Guarded([this](ServerState state) {
    // The cover comes down before the result is looked at, so a failed request cannot leave it
    // over the scene.
    ScenePvP::instance->HideMatchLoading();
    state == ServerState::Success ? ShowInfo() : APIConnecter::CommonFail(state);
  }));
}

void DialogMatch::OnlClick_SelectTribe() {
  // Brings the description back to the player's side, so the next fill shows the newly picked
  // tribe and not the opponent.
  mShownSlot = kPlayerSlot;
  ScenePvP::instance->ShowSelectTribe();
}

}  // namespace pomble
