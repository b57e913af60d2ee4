/*
 * Runs the screen before a league match, from filling it to changing to the match's scene. SetData
 * picks the stage and branches: a cooling stage gets a countdown, while another shows its
 * fighters, either after a server reply or straight from the stage data. The stage, the mode and
 * the chosen fighters are held by GameManager and UserFighterData, so the clicks and the replies
 * work on that shared state. The end of a countdown and a paid refresh both lead back to SetData
 * through Refill.
 */
#include "game/collection/selection/DialogArenaInfo.h"

#include "game/collection/selection/ArenaDialogMotion.h"
#include "game/collection/selection/ItemFighterInfo.h"
#include "game/collection/selection/ItemFighterSlot.h"
#include "game/collection/selection/Leagues.h"
#include "game/collection/selection/LobbyLessons.h"
#include "game/core/DialogScenario.h"
#include "game/core/GameManager.h"
#include "game/core/PlaySound.h"
#include "game/core/ResourceLobby.h"
#include "game/core/ScenarioManager.h"
#include "game/data/ConfigData.h"
#include "game/data/DataManager.h"
#include "game/data/Data_Ghost.h"
#include "game/data/Data_League.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserFighterData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserItemData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/cards/CellStatusGroup.h"
#include "game/totem/cards/ItemPlayerInfo.h"
#include "game/ui/Countdown.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ModuleToast.h"
#include "game/ui/NativeImage.h"
#include "model/rules/Prices.h"

namespace pomble {
namespace {

constexpr int kTextReward = 112;
constexpr int kTextPickFighter = 559;
constexpr float kMusicFadeTime = 1;

// A tip's text ID and the index of its picture in sprPrepares, which therefore needs at least
// three sprites for the indices 0 to 2.
struct Tip {
  int text;
  int picture;
};
constexpr std::array<Tip, 4> kTips{{{691, 1}, {692, 0}, {693, 0}, {694, 2}}};

UserAreaStageData& stage() { return *GameManager::currentStage; }
int CooldownLeft() { return UserAreaData::GetData(stage().AreaID)->GetCooltime(stage().StageID); }

// In these states SetData asks the server for fighters. In the others it shows the ones that the
// stage data already holds.
bool NeedsFighters(LeagueStatus status) {
  return status == LeagueStatus::None || status == LeagueStatus::Playing || status == LeagueStatus::TierUpPlaying;
}

void ResumeMusic() { SoundManager::instance()->PlayBGM(BGMType::WorldMap, FadeType::Cross, kMusicFadeTime); }

}  // namespace

POMBLE_COMPONENT(DialogArenaInfo);

void DialogArenaInfo::Bind(Binder& bind) {
  bind.Self(mGroup);
  bind.Self(mMotion);
  BIND(rtBtnStart, itemFighterInfo, itemPlayerInfo, itemGhostInfo, fighterList, txtTitle, txtFollower, txtGem,
       txtRefreshPrice, txtPrepare, txtCooltime, imgTitle, imgTier, imgRefreshBtn, imgPrepare, goPrepare, goLoading,
       goReady, goFighterList, goGem);
  BIND_ATTRS(sprPrepares);
  bind.Field("rtBody/txtReward", txtReward);
  rtBtnBack = bind.Click("btnBack", {this, &DialogArenaInfo::BackPress})->node();
  bind.Click("rtBtnStart", {this, &DialogArenaInfo::OnClickStart});
  bind.Click("imgRefreshBtn", {this, &DialogArenaInfo::OnClickRefresh});
  bind.Click("btnRole", {this, &DialogArenaInfo::OnClickArenaRole});
}

void DialogArenaInfo::OnCreate() {
  ItemFighterSlot::OnClickSelectCallback = {this, &DialogArenaInfo::OnClickSelect};
  CellStatusGroup::OnClickSetInfoCallback = {SceneLobby::instance.get(), &SceneLobby::ShowInfo};
  itemFighterInfo->OnClickFighterCallback = [](int tribeID, int grade, bool acquired) {
    SceneLobby::instance->ShowFighterInfo(tribeID, grade, acquired);
  };
  // During a cooldown the price follows the seconds left, replacing the league's refresh price
  // that SetData wrote first.
  txtCooltime->onTick = Guarded([this](int seconds) {
    ShowRefreshPrice(StageSkipPrice(DataManager::tables(), stage().AreaID, stage().StageID, seconds));
  });
  // A request that the player gave up on has no reply.
  APIConnecter::onRequestDropped.Add(Guarded([this](RequestType request) {
    // Both lines undo what a click did before it sent its request: OnClickStart stopped the music,
    // and OnClickRefresh stopped the countdown.
    if (request == RequestType::StartPlay) ResumeMusic();
    if (request == RequestType::ResetStageTime) CountDown();
  }));
}

// Coming and going.

void DialogArenaInfo::UpdateInfo() {
  ShowInfo();
  if (!ScenarioManager::IsComplete(MainScenarioType::TUTO_TIERUP2_0)) return;
  itemFighterInfo->toggleStatus->SetIsOn(false);
  itemFighterInfo->toggleTotem->SetIsOn(true);
}

void DialogArenaInfo::ShowInfo() {
  SceneLobby::instance->panelBlur->SetBlurPanel(true).SetDefault();
  PanelStatus::instance->ShowAll(0.1f);
  PanelStatus::instance->ShowResourceGroup(0.2f);
  // HideInfo takes away the alpha and the touches, and BackPress the interaction, so all three
  // have to be restored for the dialog to work again.
  mGroup->alpha = 1;
  mGroup->blocksTouches = mGroup->interactable = true;
  // This reads the current stage, and SetData comes only after the showing, so GameManager must
  // hold a stage before the dialog opens.
  ShowRefreshPrice(stage().leagueData()->RefreshPrice);
  ShowPlayerCard();
  LobbyLessons::OnArenaShown();
  mMotion->Appear();
}

void DialogArenaInfo::HideInfo() {
  mGroup->alpha = 0;
  mGroup->blocksTouches = false;
}

// Interaction goes off first, so that the buttons can't be used while the pieces fly out. Hide is
// passed to the motion as its closing callback instead of being called here, which would cut the
// flight short.
void DialogArenaInfo::BackPress() {
  mGroup->interactable = false;
  SceneLobby::instance->panelBlur->SetBlurPanel(false);
  PlaySound(SFXType::UIBtn);
  mMotion->Disappear({this, &DialogArenaInfo::Hide});
}

// Filling.

void DialogArenaInfo::SetData(int areaID, int stageID, bool isTierUp) {
  mIsTierUp = isTierUp;
  ShowPlayerCard();
  // The last stage's choice must go before UpdateStartButton runs, so that the start button is
  // unlit until ShowFighters picks a fighter.
  UserFighterData::SetSelectFighter(nullptr);
  UserFighterData::SetGhostFighter(nullptr);
  UpdateStartButton();

  // The calls below read the stage through GameManager, so it has to be assigned before them.
  GameManager::currentStage = UserAreaStageData::GetData(areaID, stageID);
  const auto league = stage().leagueData();
  mMotion->hasRival = mIsGhost = isTierUp || stageID == kMasterStage;
  // The mode's number is the count of fighters. A league with 3 fighters gives mode 3, and
  // ShowFighters casts it back to know how many slots to fill.
  GameManager::currentMode = static_cast<GameMode>(isTierUp ? league->TierUpFighterCount : league->FighterCount);
  ShowRivalCard();
  ShowLeague();
  // ShowFighters fills only as many slots as the mode says, so the ones beyond would otherwise
  // keep the fighters of an earlier stage.
  for (const auto& slot : fighterList) slot->SetEmpty();
  ShowRefreshPrice(league->RefreshPrice);

  const bool isCooling = CooldownLeft() > 0;
  // Beyond showing the cooldown, goReady serves as the state that CountDown and OnClickRefresh
  // test later.
  goReady->SetActive(isCooling);
  goLoading->SetActive(!isCooling);
  goFighterList->SetActive(false);
  mMotion->SlideStart(!isCooling);
  ShowTip(true);
  // A cooling stage loads no fighters. When the countdown ends it calls Refill, which comes back
  // through here.
  if (isCooling) return CountDown();

  // A countdown left from an earlier fill would go on writing its price over this one, and would
  // call Refill at its end.
  txtCooltime->Stop();
  LobbyLessons::OnArenaFilled(*league, isTierUp);
  if (NeedsFighters(stage().leagueStatus())) return AskForFighters();
  ShowFighters();
}

void DialogArenaInfo::Refill() { SetData(stage().AreaID, stage().StageID, mIsTierUp); }

void DialogArenaInfo::ShowPlayerCard() {
  itemPlayerInfo->SetData(UserTotemDeckData::GetData(DeckType::Me), UserMiracleDeckData::GetData(DeckType::Me),
                          {SceneLobby::instance.get(), &SceneLobby::ShowShamanDialogFocus});
}

void DialogArenaInfo::ShowRivalCard() {
  itemGhostInfo->SetActive(mIsGhost);
  if (!mIsGhost) return;
  // The rival's deck is created from the league before the card below reads the Ghost decks.
  Data_Ghost::CreateGhostDeck(stage().LeagueID);
  itemGhostInfo->SetData(UserTotemDeckData::GetData(DeckType::Ghost), UserMiracleDeckData::GetData(DeckType::Ghost),
                         {SceneLobby::instance.get(), &SceneLobby::ShowMiracleInfo});
}

void DialogArenaInfo::ShowLeague() {
  const auto league = stage().leagueData();
  imgTitle->sprite = ResourceLobby::GetArenaTitleSprite(mIsTierUp ? 2 : 1);
  txtTitle->SetText(league->GetLeagueName());
  imgTier->sprite = TierIconOf(*league);
  txtReward->SetText(Format("{0} : ", ModuleText::Get(kTextReward)));
  txtFollower->SetText(Format("x{0}", mIsTierUp ? league->GetTierUpReward(0) : league->GetWinReward(0)));
  txtGem->SetText(Format("x{0}", league->RewardValue));
  goGem->SetActive(mIsTierUp);
}

// The tip and the fighter panel take turns in being active: showing one hides the other.
void DialogArenaInfo::ShowTip(bool isShown) {
  goPrepare->SetActive(isShown);
  itemFighterInfo->SetActive(!isShown);
  if (!isShown) return;
  const Tip tip = kTips[Random::visual().Range(0, static_cast<int>(kTips.size()))];
  ModuleText::Set(txtPrepare, tip.text);
  ShowNative(*imgPrepare, sprPrepares.at(tip.picture));
}

// The fighters.

void DialogArenaInfo::AskForFighters() {
  // The IDs are copied into the reply's closure, so the reply looks up the stage that was asked
  // about even if the current stage has changed since.
  const int areaID = stage().AreaID;
  const int stageID = stage().StageID;
  const auto onReply = WhileBusy(Guarded([this, areaID, stageID] {
    // The stage is fetched again because the pointer held by GameManager dates from before the
    // reply.
    GameManager::currentStage = UserAreaStageData::GetData(areaID, stageID);
    ShowFighters();
  }));
  // The tutorial has a request of its own that takes no stage, but its reply is handled in the
  // same way.
  if (!IsPastTutorial()) return APIConnecter::UpdateFighterInfoTuto(onReply);
  APIConnecter::UpdateFighterInfo(areaID, stageID, onReply);
}

void DialogArenaInfo::ShowFighters() {
  goLoading->SetActive(false);
  goFighterList->SetActive(true);
  ShowTip(false);

  const auto league = stage().leagueData();
  const auto ids = stage().fighterList();
  const auto materials = stage().matTypeList();
  const int count = static_cast<int>(GameManager::currentMode);
  for (int i = 0; i < count; ++i) {
    // Entry i of each list belongs to the same fighter, and the material also picks the reward
    // from the league. Slots count from 1, so index 0 becomes slot 1. Both lists need at least as
    // many entries as the mode's number.
    fighterList.at(i)->UpdateInfo(materials[i], (*league)[static_cast<RewardType>(materials[i])], ids[i], i + 1);
  }

  // The first fighter is chosen in advance, so the player can start at once. The list must not be
  // empty here.
  const auto first = UserFighterData::GetData(ids.front(), 1);
  UserFighterData::SetSelectFighter(first);
  UserFighterData::SetShowInfoFighter(first);
  UpdateStartButton();
  // The rival's fighter is the last one shown: index 2 of 3, which is slot 3.
  if (mIsGhost) fighterList.at(count - 1)->ToggleGhostSelect();
  itemFighterInfo->SetData(first);
  MarkSlots();
}

void DialogArenaInfo::OnClickSelect(Shared<UserFighterData> data) {
  PlaySound(SFXType::Touch, 0.5f);
  // The rival's fighter can be looked at but not backed. Touching it changes the info panel and
  // leaves the earlier choice in place.
  if (data != UserFighterData::ghostFighter()) UserFighterData::SetSelectFighter(data);
  UserFighterData::SetShowInfoFighter(data);
  itemFighterInfo->SetData(data);
  UpdateStartButton();
  MarkSlots();
  mMotion->BouncePanel();
}

// The chosen fighter and the one on the info panel may differ, so each slot is given both. Call it
// after both are set.
void DialogArenaInfo::MarkSlots() {
  for (const auto& slot : fighterList) {
    slot->ToggleSelect(UserFighterData::selectFighter(), UserFighterData::showInfoFighter());
  }
}

// Call it after the selection changes, since the light is worked out from the selection at that
// moment.
void DialogArenaInfo::UpdateStartButton() {
  LobbyLessons::ResumeTutorial();
  mMotion->LightStart(static_cast<bool>(UserFighterData::selectFighter()));
}

void DialogArenaInfo::OnClickArenaRole() {
  if (!IsPastTutorial()) return;
  PlaySound(SFXType::Touch);
  SceneLobby::instance->ShowArenaRole(GameManager::currentStage, mIsTierUp);
}

// Starting.

void DialogArenaInfo::OnClickStart() {
  const auto fighter = UserFighterData::selectFighter();
  if (!fighter) return AskForChoice();

  const int slot = fighter->Slot;
  // Slots count from 1, so the number of fighters is also the slot of the last one, the rival's.
  if (mIsGhost) stage().EnermyFighter = static_cast<int>(GameManager::currentMode);
  GameManager::currentRewardType = stage().matTypeList().at(slot - 1);
  GameManager::currentRewardCount = fighter->rewardCount;
  // These are noted before the request goes out, while they still hold the values from before the
  // match.
  GameManager::prevFollower = UserInfoData::me()->Follower;
  GameManager::prevLevel = UserInfoData::me()->Level;
  // The music fades before the server has answered. ResumeMusic goes along with the request to
  // bring it back if the match doesn't start.
  SoundManager::instance()->StopBgm(FadeType::Cross, kMusicFadeTime);
  PlaySound(SFXType::RoundStart);
  APIConnecter::StartPlay(slot, stage().AreaID, stage().StageID, fighter->TribeID, mIsTierUp,
                          WhileBusy(Guarded([this, slot] { OnStarted(slot); }), &ResumeMusic));
}

void DialogArenaInfo::OnStarted(int slot) {
  if (!IsPastTutorial()) ScenarioManager::instance()->SetEnd();
  stage().SelectFighter = slot;
  stage().Status = static_cast<int>(mIsTierUp ? LeagueStatus::TierUpPlaying : LeagueStatus::Playing);
  GameManager::FadeToScene(SceneType::Ingame);
}

void DialogArenaInfo::AskForChoice() {
  PlaySound(SFXType::UIBtnDisable1);
  if (IsPastTutorial()) return ModuleToast::Show(kTextPickFighter);
  // In the tutorial a scenario takes the toast's place. The main scenario is ended before the
  // other starts, and the callback sets its event again.
  ScenarioManager::instance()->SetEnd();
  DialogScenario::instance()->StartScenario(OtherScenarioType::SELECT_FIGHTER,
                                            [] { ScenarioManager::instance()->SetEvent(); });
}

// The cooldown, and paying for fighters.

void DialogArenaInfo::CountDown() {
  // Outside a cooldown this does nothing, so OnClickRefresh can pass it along for both kinds of
  // request. The time left is read afresh, so a countdown that was stopped for a request goes on
  // from the right value.
  if (goReady->activeSelf()) txtCooltime->Start(CooldownLeft(), {this, &DialogArenaInfo::Refill});
}

void DialogArenaInfo::ShowRefreshPrice(int price) {
  txtRefreshPrice->SetText(Format("{0}", price));
  // Having exactly the price is enough: 100 coins against 100 stays blue, 99 turns gray. Gray is
  // only a colour, and the button still takes clicks.
  imgRefreshBtn->color =
      ConfigData::GetButtonColor(UserInfoData::me()->Coin < price ? ButtonColor::Gray : ButtonColor::Blue);
}

void DialogArenaInfo::OnClickRefresh() {
  if (!IsPastTutorial()) return;
  if (UserInfoData::me()->Coin < stage().leagueData()->RefreshPrice) {
    APIConnecter::CommonFail(ServerState::NeedCoin);
    return PlaySound(SFXType::UIBtnDisable1);
  }
  // Were it left running, the countdown could end and refill the dialog while the request is under
  // way.
  txtCooltime->Stop();
  PlaySound(SFXType::GetIngameCoin);
  const auto onReply = WhileBusy({this, &DialogArenaInfo::OnRefreshed}, {this, &DialogArenaInfo::CountDown});
  // The same button skips the cooldown or swaps the fighters, depending on which view is up.
  if (goReady->activeSelf()) return APIConnecter::ResetStageTime(stage().AreaID, stage().StageID, onReply);
  APIConnecter::RefreshFighterInfo(stage().AreaID, stage().StageID, onReply);
}

void DialogArenaInfo::OnRefreshed() {
  PanelStatus::instance->UpdateInfo(true);
  mMotion->BouncePanel();
  // The game manager still holds the stage as it was before the reply.
  for (int slot = 1; const int fighterID : stage().fighterList()) UserFighterData::RemoveFighter(fighterID, slot++);
  Refill();
}

}  // namespace pomble
