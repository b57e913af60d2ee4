/*
 * Runs the league's scene, opening its dialogs and changing the blur and the status bar as they
 * come and go. OnCreate publishes the instance and the global handlers; OnStart then shows the
 * rank panel, installs the hooks and starts the season clock and the first lesson. The simpler
 * Show methods fill a dialog and open it, while a match search or another player's profile waits
 * for the server first. SetUI is the one place where the backdrop and the bar are set together.
 */
#include "game/pvp/ScenePvP.h"

#include "game/collection/ViewDataFighterCollectionInfo.h"
#include "game/collection/selection/DialogArenaRole.h"
#include "game/collection/selection/DialogFighterInfo.h"
#include "game/collection/selection/ItemSkillInfo.h"
#include "game/core/GameManager.h"
#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_PvPGhost.h"
#include "game/data/Data_Skill.h"
#include "game/data/Data_TribeFavorability.h"
#include "game/lobby/DialogSkillInfo.h"
#include "game/net/APIConnecter.h"
#include "game/net/DialogInputName.h"
#include "game/net/FailureHooks.h"
#include "game/pvp/DialogBuyPvPToken.h"
#include "game/pvp/DialogHallOfFame.h"
#include "game/pvp/DialogInputComment.h"
#include "game/pvp/DialogMatch.h"
#include "game/pvp/DialogMatchLoading.h"
#include "game/pvp/DialogProfile.h"
#include "game/pvp/DialogPvPReward.h"
#include "game/pvp/DialogSelectTribe.h"
#include "game/pvp/DialogTierInfo.h"
#include "game/pvp/DialogUserTitleInfo.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/pvp/PanelRank.h"
#include "game/pvp/PanelStatusPvP.h"
#include "game/pvp/PvPTexts.h"
#include "game/state/UserFighterCollectionData.h"
#include "game/state/UserItemData.h"
#include "game/totem/cards/CellStatusGroup.h"
#include "game/totem/shaman/DialogShaman.h"
#include "game/ui/DialogInfo.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleLoading.h"

namespace pomble {
namespace {

/// Lower ids are bots, which the client knows from its own table.
constexpr std::int64_t kFirstPlayerUid = 1000;
constexpr float kStatusTime = 0.1f;
constexpr float kUsualViewSize = 4.5f;
constexpr float kLargestBackground = 1.2f;
constexpr Color kBlurColor{0.7f, 0.7f, 0.7f, 1};

void PlayTouch() { SoundManager::instance()->PlaySFX(SFXType::Touch); }

}  // namespace

POMBLE_COMPONENT(ScenePvP);

void ScenePvP::Bind(Binder& bind) {
  BIND(panelRank, panelBlur, trBg, rtMatchBtn, txtSeasonTime);
  BIND(dialogMatch, dialogMatchLoading, dialogSelectTribe, dialogBuyPvPToken, dialogArenaRole, dialogShaman);
  BIND(dialogProfile, dialogUserTitleInfo, dialogInputName, dialogInputComment);
  BIND(dialogHallOfFame, dialogTierInfo, dialogPvPSeasonReward, dialogPvPTierUpReward);
  BIND(dialogFighterInfo, dialogSkillInfo, dialogInfo);
  bind.Click("rtMatchBtn", {this, &ScenePvP::OnClick_Match});
  bind.Click("btnHallOfFame", {this, &ScenePvP::ShowHallOfFame});
  bind.Click("btnTierInfo", {this, &ScenePvP::ShowDIalogTierInfo});
  bind.Click("btnLeave", {this, &ScenePvP::OnClick_Back});
}

void ScenePvP::OnCreate() {
  // If the game is not initialised, the scene leaves for the title before it sets instance, and
  // OnStart takes that as its sign to do nothing.
  if (!GameManager::isInit) return GameManager::GoTitle();
  instance = this;
  GameManager::SyncCanvasScaler();
  GameManager::SetBackKeyHandler(SceneType::PvP, {this, &ScenePvP::OnClick_Back});
  FailureHooks::showBuyPvPToken = {this, &ScenePvP::ShowBuyPvPToken};
  // A dropped match search takes its loading dialog down here; other kinds of request are ignored.
  APIConnecter::onRequestDropped.Add(Guarded([this](RequestType request) {
    if (request == RequestType::GetMatchUser || request == RequestType::RefreshMatchUser) HideMatchLoading();
  }));
}

void ScenePvP::OnStart() {
  if (instance != this) return;
  panelRank->Show();
  // Scales the backdrop with the camera's view. A size of 4.5 gives 1.2 and a size of 4 gives
  // about 1.07; the clamp holds larger views at 1.2 and those under 3.75 at 1.
  trBg->SetScale(
      Clamp(Camera::main().orthographicSize() / kUsualViewSize * kLargestBackground, 1.f, kLargestBackground));
  SoundManager::instance()->PlayBGM(BGMType::PvPLobby, FadeType::OutIn, 1);
  // The hooks are in place before the lesson or the player can open a dialog.
  InstallHooks();
  PanelStatusPvP& status = *PanelStatusPvP::instance;
  status.SetStoreLink(false);
  status.UpdateInfo(false);
  status.ShowAll(kStatusTime);
  GameManager::restartType = RestartType::None;
  StartSeasonTimeTextUpdate();
  // The first ranking to arrive lifts this.
  SetUI(true, false);
  // Comes after the panels are shown, because the lesson points at places on them.
  CheckSubScenario(SubScenarioType::PVP_START);
}

void ScenePvP::InstallHooks() {
  // Makes a callback that applies one fixed pair of settings through SetUI.
  const auto look = [this](bool isBlur, bool isShowStatus) -> Action<> {
    return Guarded([=, this] { SetUI(isBlur, isShowStatus); });
  };
  // Showing the dialog blurs the scene and sets the bar by hasStatus; hiding it clears the blur
  // and sets the bar by leavesStatus. Tribe selection, with false and true, loses the bar while it
  // is open and gets it back afterwards. With false for both, the bar stays hidden until something
  // else shows it, as PanelRank::ShowInfo does.
  const auto hook = [&look](SUIPanel& dialog, bool hasStatus, bool leavesStatus) {
    dialog.OnShowCallback = look(true, hasStatus);
    dialog.OnHideCallback = look(false, leavesStatus);
  };
  hook(*dialogProfile, false, false);
  hook(*dialogHallOfFame, false, false);
  hook(*dialogUserTitleInfo, false, false);
  hook(*dialogPvPSeasonReward, false, false);
  hook(*dialogPvPTierUpReward, false, false);
  hook(*dialogTierInfo, false, false);
  hook(*dialogSelectTribe, false, true);
  hook(*dialogMatch, true, true);
  hook(*dialogInputName, true, true);
  hook(*dialogInputComment, true, true);
  // These two get no hook for hiding, so closing them does not reach SetUI from here.
  dialogArenaRole->OnShowCallback = look(true, false);
  dialogShaman->OnShowCallback = look(true, true);

  // Handed to the name and comment dialogs as their callback, so that the open profile can be
  // filled again from the player's own data.
  const Action<> refill{dialogProfile.get(), &DialogProfile::SetOwnData};
  dialogProfile->OnClickNameChange = Guarded([this, refill] { ShowInputName(refill, 0); });
  dialogProfile->OnClickCommentChange = Guarded([this, refill] { ShowInputComment(refill, 0); });
  dialogProfile->OnClickTitleInfo = {this, &ScenePvP::ShowUserTItleInfo};
  // These callbacks are static and belong to the whole class, so setting them here replaces
  // whatever another scene had set.
  ItemSkillInfo::OnClickSkillCallback = {this, &ScenePvP::ShowSkillInfo};
  CellStatusGroup::OnClickSetInfoCallback = {this, &ScenePvP::ShowInfo};
  DialogShaman::OnUpgradeItemCallback = Guarded([] { PanelStatusPvP::instance->UpdateInfo(true); });
}

// Values on the bar are refreshed only when it is about to be shown; a bar that is being hidden
// keeps its old ones.
void ScenePvP::SetUI(bool isBlur, bool isShowStatus) {
  panelBlur->SetBlurPanel(isBlur).SetColor(kBlurColor).SetDuration(0.15f).SetDefault();
  PanelStatusPvP& status = *PanelStatusPvP::instance;
  if (!isShowStatus) return status.HideAll(kStatusTime);
  status.UpdateInfo(false);
  status.ShowAll(kStatusTime);
}

void ScenePvP::StartSeasonTimeTextUpdate() {
  // Stops the running clock first, so that a single routine writes the text.
  mSeasonTime.Stop();
  mSeasonTime = StartRoutine(CoSeasonTime());
}

Routine ScenePvP::CoSeasonTime() {
  for (;;) {
    // The time left is worked out from the server's clock on each pass instead of being counted
    // down, so late frames do not add up and a new season end is picked up. At zero the text
    // becomes a dash and the routine ends; a new season then needs StartSeasonTimeTextUpdate.
    const int left = WholeSecondsBetween(APIConnecter::serverTime(), APIConnecter::pvpSeasonTime);
    txtSeasonTime->SetText(SeasonTimeText(left));
    if (left <= 0) break;
    co_await Seconds(1);
  }
}

void ScenePvP::OnClick_Back() {
  // Lessons set this flag, which keeps the player in the scene until the last talk is over.
  if (SUIPanel::ignoreBackPress) return;
  SoundManager::instance()->PlayBGM(BGMType::Home, FadeType::OutIn, 2);
  GameManager::FadeToSceneDirect(SceneType::Lobby);
}

int ScenePvP::GetUserTribeGrade(int tribeID) {
  const auto& totals = UserFighterCollectionData::GetTribeDataList();
  const auto tribe = std::ranges::find(totals, tribeID, [](const auto& entry) { return entry->TribeID; });
  // Grades start one below the favour level: FavorID 1 is grade 0 and FavorID 4 is grade 3. A
  // tribe with no entry yet counts as grade 0.
  return tribe == totals.end() ? 0 : Data_TribeFavorability::GetDataByExp((*tribe)->FavorabilityExp)->FavorID - 1;
}

void ScenePvP::OnClick_Match() {
  PlayTouch();
  ShowMatch();
}

void ScenePvP::ShowMatch() {
  // While the first lesson is not complete, its overlay is cleared before the loading dialog
  // opens.
  if (!ScenarioManager::IsComplete(SubScenarioType::PVP_START)) ScenarioManager::instance()->SetEnd();
  ShowMatchLoading();
  APIConnecter::GetMatchUserData(Guarded([this](ServerState state) {
    // The loading dialog goes away on success and failure alike. It has to go first, because
    // HideMatchLoading sets the backdrop for the state before the match dialog opens, and that
    // dialog's own hook then blurs it again.
    HideMatchLoading();
    state == ServerState::Success ? dialogMatch->ShowDialog() : APIConnecter::CommonFail(state);
  }));
}

void ScenePvP::ShowMatchLoading() {
  // Set directly, since the loading dialog has no hook in InstallHooks.
  SetUI(true, false);
  dialogMatchLoading->ShowLoading();
}

void ScenePvP::HideMatchLoading() {
  // A search that was started from the match dialog ends in front of it.
  SetUI(dialogMatch->isShow(), true);
  dialogMatchLoading->HideLoading();
}

void ScenePvP::ShowSelectTribe() { dialogSelectTribe->ShowDialog(); }

void ScenePvP::ShowBuyPvPToken() { dialogBuyPvPToken->ShowDialog(); }

void ScenePvP::ShowPvPRole(const Shared<Data_PvPTier>& data) {
  dialogArenaRole->SetData(data);
  dialogArenaRole->ShowDialog();
}

void ScenePvP::GetUserInfoSet(std::int64_t uid) {
  // An id of 1000 goes to the server and 999 to the bot table. An id of 0, which is nobody, opens
  // nothing, and neither does a bot that the table lacks. Both ways show the one shared cache, so
  // each profile takes the place of the last.
  if (uid >= kFirstPlayerUid) {
    APIConnecter::GetUserInfoSetData(uid, WhileBusy(Guarded([this] { ShowProfile(InDataUserInfoSet::Cache()); })));
  } else if (const auto bot = Data_PvPGhost::GetData(uid); bot && uid != 0) {
    InDataUserInfoSet::Cache().SetData(bot);
    ShowProfile(InDataUserInfoSet::Cache());
  }
}

void ScenePvP::ShowProfile() {
  // The dialog serves both the player and others, so the own data is set on every opening to
  // replace what an earlier profile left there.
  dialogProfile->SetOwnData();
  dialogProfile->Show();
}

void ScenePvP::ShowProfile(const InDataUserInfoSet& infoSet) {
  // Another player's profile also gets the handler that opens the details of a tapped miracle.
  dialogProfile->SetData(infoSet, {this, &ScenePvP::ShowMiracleInfo});
  dialogProfile->Show();
}

void ScenePvP::ShowUserTItleInfo() { dialogUserTitleInfo->ShowDialog(); }

void ScenePvP::ShowInputName(Action<> callback, int titleID) {
  dialogInputName->SetData(std::move(callback), titleID);
  dialogInputName->ShowDialog();
}

void ScenePvP::ShowInputComment(Action<> callback, int titleID) {
  dialogInputComment->SetData(std::move(callback), titleID);
  dialogInputComment->ShowDialog();
}

void ScenePvP::ShowHallOfFame() {
  PlayTouch();
  dialogHallOfFame->ShowDialog();
}

void ScenePvP::ShowDIalogTierInfo() {
  PlayTouch();
  dialogTierInfo->ShowDialog();
}

void ScenePvP::ShowPvPSeasonReward(const Shared<Data_PvPTier>& tierData) {
  dialogPvPSeasonReward->SetData(*tierData);
  dialogPvPSeasonReward->ShowDialog();
}

void ScenePvP::ShowPvPTierUpReward(const Shared<Data_PvPTier>& tierData) {
  dialogPvPTierUpReward->SetData(*tierData);
  dialogPvPTierUpReward->ShowDialog();
}

void ScenePvP::ShowFighterInfo(int tribeID, int grade, bool acquired) {
  dialogFighterInfo->SetData(ViewDataFighterCollectionInfo::GetData(tribeID, grade, acquired));
  dialogFighterInfo->ShowDialog();
}

// The skill must not be null, since it is dereferenced without a test. The dialog is opened first
// and filled afterwards, the other way round from ShowInfo.
void ScenePvP::ShowSkillInfo(Shared<Data_Skill> skill) {
  dialogSkillInfo->ShowDialog();
  dialogSkillInfo->SetData(*skill);
}

void ScenePvP::ShowMiracleInfo(Shared<UserItemData> itemData) {
  // Tested before the dialog opens, so that a tap on an empty slot does not bring up a blank one.
  if (!itemData || itemData->ItemID == 0) return;
  dialogSkillInfo->ShowDialog();
  dialogSkillInfo->SetData(*itemData);
}

void ScenePvP::ShowShamanDialogFocus(Shared<UserItemData> itemData) {
  dialogShaman->ShowDialog();
  // Unlike ShowMiracleInfo, an empty slot still opens the dialog; it only skips the move to an
  // item.
  if (itemData && itemData->ItemID != 0) dialogShaman->MoveToItem(itemData->data());
}

void ScenePvP::ShowInfo(std::string title, std::string desc) {
  dialogInfo->SetData(std::move(title), std::move(desc));
  dialogInfo->ShowDialog();
}

}  // namespace pomble
