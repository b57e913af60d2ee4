#include "game/lobby/PanelLobby.h"

#include "game/collection/fighters/ViewDataFighterCollection.h"
#include "game/collection/selection/Leagues.h"
#include "game/collection/totems/ViewDataTotemCollection.h"
#include "game/core/GameManager.h"
#include "game/core/PrefsHelper.h"
#include "game/core/ScenarioManager.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Config.h"
#include "game/data/Data_Goods.h"
#include "game/lobby/Fading.h"
#include "game/lobby/LobbyCoinBox.h"
#include "game/lobby/LobbyFollowerAds.h"
#include "game/lobby/LobbyFollowerGroup.h"
#include "game/lobby/LobbyHotspot.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/lobby/ShortcutMover.h"
#include "game/net/DialogAccountLink.h"
#include "game/net/LoginManager.h"
#include "game/net/ToggleContentData.h"
#include "game/pvp/LobbyPvP.h"
#include "game/quest/LobbyPrayRoom.h"
#include "game/state/ServerClock.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/deck/LobbyTotemGroup.h"
#include "game/totem/shaman/LobbyShaman.h"
#include "game/totem/smith/LobbySmith.h"
#include "game/ui/ModuleBlurPanel.h"

namespace pomble {
namespace {

constexpr float kFadeInTime = 0.3f;
constexpr int kAreaCount = 5;

void SetRedDot(const Ref<Node>& dot, bool isShow) {
  dot->SetActive(isShow);
  if (!isShow || Tween::IsTweening(dot)) return;
  dot->SetScale(0.5f);
  Tween::Scale(dot, 0.6f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

}  // namespace

POMBLE_COMPONENT(PanelLobby);

void PanelLobby::Bind(Binder& bind) {
  bind.Self(canvasGroup);
  BIND(goLobbyGroup, goAltarGroup, goPvPGroup, goBtnGroup, goBtnPlay, goBtnPvPFrame, rtBtnStore);
  BIND(coinBox, followerGroup, followerAds, totemGroup, smith, shaman, prayRoom, pvp);
  BIND(goBtnCoinBox, goBtnTotem, goBtnSmith, goBtnShaman, goBtnQuest, goBtnPvP, goAdsBtn);
  BIND(goNotiQuest, goNotiShaman, goNotiAltar, goNotiSmith, goStoreReddot, goCollectionReddot, goSettingReddot);
  BIND(goCoinTalkBox, goCoinFull, goCoinUpgrade, goTotemTalkBox, txtTotemBoxTime, txtTotemComplete);
  BIND(hudGetCoin, goStartParticle, canvasGroupGetCoin, txtGetCoin);
  BindButtons(bind);
}

void PanelLobby::OnCreate() {
  LobbyFollowerGroup::OnCoinEvent = {this, &PanelLobby::UpdateCoinBox};
  followerAds->OnOfferingEvent = {this, &PanelLobby::SetAdsButton};
}

void PanelLobby::OnAppPause(bool paused) {
  if (!paused && UserInfoData::me()) RefreshCoinBox();
}

void PanelLobby::ShowInfo() {
  SceneLobby::instance->panelBlur->SetBlurPanel(false);
  PanelStatus::instance->ShowAll(0.1f);
  PanelStatus::instance->HideResourceGroup(0.2f);
  UpdateInfo();
}

void PanelLobby::HideInfo() { FadeOut(canvasGroup, goLobbyGroup, 0.1f); }

void PanelLobby::ShowButtonsOf(FieldType field) {
  FadeIn(canvasGroup, goLobbyGroup, kFadeInTime);
  goAltarGroup->SetActive(field == FieldType::Altar);
  goPvPGroup->SetActive(field == FieldType::PvP);
}

void PanelLobby::UpdateInfo() {
  CheckAdsEvent() ? followerAds->StartOffering() : followerAds->ReturnHome();
  ViewDataTotemCollection::UpdateData();
  ViewDataFighterCollection::UpdateData();

  FadeIn(canvasGroup, goLobbyGroup, kFadeInTime);
  StopAllRoutines();
  goStartParticle->SetActive(false);
  txtGetCoin->SetActive(false);

  RefreshCoinBox();
  TotemBoxTime();
  UpdateTotem();
  SetLobbyUI(ScenarioManager::curMainScenario(), false);
  UpdatePrayRoom(ScenarioManager::IsComplete(SubScenarioType::QUEST));
  UpdatePvPArena(true);

  if (CheckLevelupEvent() || CheckTutorials()) return;
  UpdateMarks();

  if (CheckAccountLink() || CheckRestart() || CheckReviewFlowEvent()) return;
  ScenarioManager::instance()->scenarioIndex = 0;
  CheckSummary();
}

void PanelLobby::UpdateTotem() { totemGroup->SetAllTotem(UserTotemDeckData::GetData(DeckType::Me)); }

void PanelLobby::UpdatePvPArena(bool isActive) { isActive ? pvp->SetAsOpen() : pvp->SetAsBlocked(); }

void PanelLobby::SetLobbyUI(int mainScenario, bool isOnlyBtn) {
  const auto step = static_cast<MainScenarioType>(mainScenario);
  const bool hasFollowers = step >= MainScenarioType::TUTO_FOLLOWER;
  const bool hasSmith = step >= MainScenarioType::TUTO_TOTEM_MAKE_0;
  const bool hasTotems = step >= MainScenarioType::TUTO_TOTEM_EQUIP_0;
  const bool hasAll = step >= MainScenarioType::TUTO_TICKET_0;

  hasFollowers && !isOnlyBtn ? UpdateCoinBox() : goCoinTalkBox->SetActive(false);
  if (!hasFollowers) PanelStatus::instance->HideAll(0.1f);
  if (!isOnlyBtn) {
    coinBox->SetActive(hasFollowers);
    smith->SetActive(hasSmith);
    totemGroup->SetActive(hasTotems);
  }
  goBtnShaman->SetActive(hasFollowers);
  goBtnSmith->SetActive(hasSmith);
  goBtnTotem->SetActive(hasTotems);
  goBtnCoinBox->SetActive(hasAll);
  for (const auto& button : {goBtnPlay, goBtnGroup, goBtnPvPFrame}) button->SetActive(hasAll);
}

void PanelLobby::UpdatePrayRoom(bool isActive) { isActive ? prayRoom->SetAsOpen() : prayRoom->SetAsBlocked(); }

bool PanelLobby::IsDailyTicket() {
  return WholeSecondsBetween(ServerClock::Now(), UserInfoData::me()->DailyTicketDate) <= 0 &&
         Data_Goods::CheckOpenGoods(kDailyGoodsID);
}

bool PanelLobby::CheckAdsEvent() {
  if (!IsPastTutorial() || UserInfoData::me()->AdsViewCount >= Data_Config::GetInt(ConfigType::ADS_DAY_LIMIT)) {
    GameManager::adsEventCount = 0;
    return false;
  }
  return ToggleContentData::GetData(ContentType::Ads) && GameManager::adsEventCount >= GameManager::adsEventCountMax;
}

bool PanelLobby::CheckLevelupEvent() {
  if (!UserInfoData::CheckLevelUp()) return false;
  SceneLobby::instance->ShowLevelUp();
  PrefsHelper::SetInt(PrefsType::EVENT_LEVELUP, UserInfoData::me()->Level);
  return true;
}

bool PanelLobby::CheckTutorials() {
  SceneLobby& lobby = *SceneLobby::instance;
  if (!IsPastTutorial()) {
    lobby.CheckMainScenario();
    goBtnQuest->SetActive(false);
    return true;
  }
  if (lobby.CheckSubScenario(SubScenarioType::QUEST)) {
    ScenarioManager::SetComplete(SubScenarioType::QUEST_CLOSE);
    return true;
  }
  if (lobby.CheckSubScenario(SubScenarioType::PVP_START)) {
    followerAds->ReturnHome();
    return true;
  }
  return false;
}

void PanelLobby::UpdateMarks() {
  using enum SubScenarioType;
  SetRedDot(goStoreReddot, IsDailyTicket() || ConfigData::CheckNoti(PrefsType::NOTI_STORE));
  SetRedDot(goCollectionReddot, ViewDataFighterCollection::ExistsReward() || ViewDataTotemCollection::ExistsReward());
  SetRedDot(goSettingReddot, !LoginManager::IsConnected());

  goNotiShaman->SetActive(ConfigData::CheckNoti(PrefsType::NOTI_SHAMAN) ||
                          ScenarioManager::CheckEventCondition(MIRACLE_SPELL) ||
                          ScenarioManager::CheckEventCondition(MIRACLE_SLOT));
  goNotiAltar->SetActive(ConfigData::CheckNoti(PrefsType::NOTI_ALTAR) ||
                         ScenarioManager::CheckEventCondition(TOTEM_SLOT));

  if (ScenarioManager::IsComplete(QUEST) && !ScenarioManager::IsComplete(QUEST_CLOSE)) {
    ScenarioManager::SetComplete(QUEST_CLOSE);
  }
  goNotiQuest->SetActive(!ScenarioManager::IsComplete(QUEST_CLOSE));
}

bool PanelLobby::CheckAccountLink() {
  if (std::exchange(GameManager::isNotiAccountLink, true) || LoginManager::IsConnected()) return false;
  DialogAccountLink::instance()->ShowDialog();
  return true;
}

bool PanelLobby::CheckRestart() {
  if (GameManager::restartType == RestartType::None) return false;
  const auto stage = GameManager::currentStage;
  const bool isOnToNextArea = GameManager::restartType == RestartType::Next && stage->StageID == kMasterStage;
  const int area = std::min(stage->AreaID + (isOnToNextArea ? 1 : 0), kAreaCount);
  ignoreBackPress = true;
  ShortcutMover::Move(static_cast<ShortcutType>(static_cast<int>(ShortcutType::Area1) + area - 1));
  return true;
}

}  // namespace pomble
