/*
 * Runs the panel for choosing an area and a stage. ShowInfo takes the current field, refreshes the
 * area buttons, lets SetArea fill the stage buttons and arenas, and then gives way to the
 * tutorial, the story or a match to reopen. Clicks come back through static callbacks to
 * EnterStage and OnClickArea, which either ask SceneLobby to move on or explain a refusal.
 * mCurrentArea and mAreaID hold what is shown, so ShowInfo has to come before the arena calls.
 */
#include "game/collection/selection/PanelArea.h"

#include "game/collection/selection/FieldArea.h"
#include "game/collection/selection/ItemArea.h"
#include "game/collection/selection/Leagues.h"
#include "game/collection/selection/LobbyLessons.h"
#include "game/core/GameManager.h"
#include "game/core/PlaySound.h"
#include "game/core/ResourceCommon.h"
#include "game/core/ScenarioManager.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Area.h"
#include "game/data/Data_League.h"
#include "game/lobby/FieldManager.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserInfoData.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextOk = 101;
/// A stage opens when a league is reached; the text of the locked buildings speaks of winning one.
constexpr int kTextOpensWith = 21000;
constexpr int kTextUnknownAreaTitle = 180;
constexpr int kTextUnknownArea = 181;
constexpr float kFadeTime = 0.1f;
constexpr float kInfoHeight = 186;

void Refuse(std::string title, std::string reason) {
  PlaySound(SFXType::UIBtnDisable2);
  DialogCommon::instance()->Title(std::move(title)).Yes(ModuleText::Get(kTextOk)).Open(std::move(reason));
}

// Names the league that opens the stage through the locked league's OpenLeague. The area's name is
// taken from that opener, as it need not be the area that was clicked.
void ExplainLockedStage(int areaID, int stageID) {
  const auto locked = Data_League::GetData(areaID, stageID);
  const auto opener = Data_League::GetData(locked->OpenLeague);
  Refuse(locked->GetLeagueName(),
         ModuleText::GetFormat(kTextOpensWith, ModuleText::GetAreaName(opener->AreaID), opener->GetLeagueName()));
}

/// Opens the match that the result screen asked for.
void Reopen(RestartType restart) {
  if (restart == RestartType::None) return;
  SUIPanel::ignoreBackPress = false;
  const auto stage = GameManager::currentStage;
  if (restart == RestartType::Restart) {
    // The same match comes back, so whether it was a promotion match has to be passed along.
    const bool wasTierUp = stage->leagueStatus() == LeagueStatus::TierUpPlaying;
    return SceneLobby::instance->ShowArenaInfo(stage->AreaID, stage->StageID, wasTierUp);
  }
  // Other restart types lead onwards from the league just played. Grade 2, level 1 opens stage 2
  // again, grade 2, level 3 opens stage 3, and grade 4 goes to stage 1 of the next area.
  const auto league = stage->leagueData();
  if (league->Grade == kMasterStage) return SceneLobby::instance->ShowArenaInfo(league->AreaID + 1, 1);
  SceneLobby::instance->ShowArenaInfo(league->AreaID, league->Grade + (league->Level == kLevelsPerGrade ? 1 : 0));
}

}  // namespace

POMBLE_COMPONENT(PanelArea);

void PanelArea::Bind(Binder& bind) {
  bind.Self(mGroup);
  BIND(stageList, areaList, goBtnGroup, goAreaIconGroup, goAreaGroup, rtInfo, txtCurLeagueFollower, txtReward,
       imgCurTier, imgProgress);
  bind.Click("btnBack", {this, &PanelArea::BackPress});
  bind.Click("btnAreaInfo", {this, &PanelArea::OnClickAreaDetailInfo});
}

// Both callbacks are static, so this panel receives the clicks of the area and stage buttons
// without knowing which button sent them.
void PanelArea::OnCreate() {
  ItemAreaStage::OnEnterStage = {this, &PanelArea::EnterStage};
  ItemArea::OnClickEvent = {this, &PanelArea::OnClickArea};
}

void PanelArea::ShowInfo() {
  PanelStatus::instance->ShowAll(kFadeTime);
  PanelStatus::instance->HideResourceGroup(0.2f);
  SceneLobby::instance->panelBlur->SetBlurPanel(false);
  // A dialog may close while the lobby is already on its way home.
  mCurrentArea = FieldManager::instance->GetCurrentField().As<FieldArea>();
  // On a field that is not an area the cast gives nothing. SetArea would need the arenas of
  // mCurrentArea, so the panel is left as it is.
  if (!mCurrentArea) return;

  goAreaGroup->SetActive(true);
  mGroup->blocksTouches = true;
  // Stops a fade-out begun by HideInfo, whose completion would otherwise hide the talk boxes and
  // switch goAreaGroup off under the reopened panel.
  Tween::KillAll(mGroup);
  Tween::Fade(mGroup, 1, kFadeTime);
  // Areas count from 1, and one without a player record is locked. The buttons are deselected
  // first; SetArea then selects the current one.
  for (int areaID = 1; const auto& button : areaList) {
    button->SetInfo(areaID, !UserAreaData::GetData(areaID));
    button->SelectArea(false);
    ++areaID;
  }
  const FieldType field = FieldManager::instance->curFieldType();
  SetArea(AreaOf(field));

  rtInfo->SetActive(IsPastTutorial());
  // During the tutorial the method ends here, and a pending restart stays stored.
  if (!IsPastTutorial()) return LobbyLessons::ResumeTutorial();
  const bool storyStarts = LobbyLessons::OnAreaShown(field);
  ShowAreaInfo(true);
  // The request is taken and cleared in one step, even if the story wins and the match is not
  // reopened. Otherwise it would come up again at the next ShowInfo.
  const RestartType restart = std::exchange(GameManager::restartType, RestartType::None);
  if (!storyStarts) Reopen(restart);
}

// Touch blocking ends at once, while the talk boxes and the group stay until the fade is over, so
// they don't vanish in mid-fade.
void PanelArea::HideInfo() {
  if (goAreaGroup->activeSelf()) ShowAreaInfo(false);
  mGroup->blocksTouches = false;
  Tween::KillAll(mGroup);
  Tween::Fade(mGroup, 0, kFadeTime).OnComplete(Guarded([this] {
    HideTalkBoxes();
    goAreaGroup->SetActive(false);
  }));
}

void PanelArea::BackPress() {
  SceneLobby::instance->ChangeArea(FieldType::Altar);
  PlaySound(SFXType::UIBtn);
}

// Expects an area number from 1 up and a set mCurrentArea. Stage numbers start at 1 as well, so
// the lists are read at stage - 1.
void PanelArea::SetArea(int areaID) {
  mAreaID = areaID;
  const auto area = UserAreaData::GetData(areaID);
  areaList.at(areaID - 1)->SelectArea(true);
  ShowStanding(area.get());

  // An area without a record gets grade 0, which locks its four stages.
  const int grade = area ? area->Grade : 0;
  for (int stage = 1; stage <= kMasterStage; ++stage) {
    ItemAreaStage& button = *stageList.at(stage - 1);
    FieldArena& arena = *mCurrentArea->fieldArenaList.at(stage - 1);
    button.SetData(stage <= grade, areaID, stage);
    button.FloatOver(arena.node());
    // The button is asked, not the grade, because SetData also requires a stage record. With
    // records present, grade 2 gives a cleared stage 1, a current stage 2 and locked stages 3 and
    // 4. At grade 4 the last stage counts as cleared too.
    if (!button.isOpenStage()) {
      arena.SetLock();
    } else if (stage < grade || grade == kMasterStage) {
      arena.SetClear();
    } else {
      arena.SetDefault();
    }
  }
}

void PanelArea::ShowStanding(const UserAreaData* area) {
  const auto show = [this](int tier, std::string followers, std::string reward, LeagueProgress state, float ratio) {
    imgCurTier->sprite = ResourceCommon::GetTierIconLargeImage(tier);
    txtCurLeagueFollower->SetText(std::move(followers));
    txtReward->SetText(std::move(reward));
    imgProgress->color = ConfigData::GetLeagueProgressColor(state);
    imgProgress->fillAmount = ratio;
  };
  if (!area) return show(1, "-", "-", LeagueProgress::None, 0);
  // Turns the running league number into a place within the area: league 13 in area 2 is 13 - 10 =
  // 3. League 20 gives 10, the last place, and is shown as cleared with no reward left.
  const int tier = area->LeagueID - (area->AreaID - 1) * kLeaguesPerArea;
  if (tier >= kLeaguesPerArea) {
    return show(kLeaguesPerArea, ModuleText::Get(kTextLeagueCleared), "0", LeagueProgress::Clear, 1);
  }
  const auto league = Data_League::GetData(area->LeagueID);
  auto progress = TierUpProgress::Of(*league);
  // A player whose level already suffices gets a full bar and the promotion text, whatever the
  // follower count says.
  if (UserInfoData::me()->Level >= league->TierUpLevel) progress.have = progress.need;
  show(tier, progress.text(), Format("{0}", league->RewardValue),
       progress.isFull() ? LeagueProgress::TierUp : LeagueProgress::Default, progress.ratio());
}

// Opening starts from the closed width each time, while closing starts from the present one. The
// earlier tween is stopped first, or two would set the same size.
void PanelArea::ShowAreaInfo(bool isShow) {
  Tween::KillAll(rtInfo);
  const Vec2 closed{AREA_INFO_WIDTH_CLOSE, kInfoHeight};
  if (!isShow) {
    Tween::SizeDelta(rtInfo, closed, 0.15f).SetEase(Ease::OutCubic);
    return;
  }
  rtInfo->SetSizeDelta(closed);
  Tween::SizeDelta(rtInfo, {AREA_INFO_WIDTH_OPEN, kInfoHeight}, 0.3f).SetEase(Ease::InOutCubic);
}

void PanelArea::EnterStage(int areaID, int stageID) {
  // A locked stage is explained only after the tutorial; before that the click is dropped
  // silently.
  if (!stageList.at(stageID - 1)->isOpenStage()) {
    if (IsPastTutorial()) ExplainLockedStage(areaID, stageID);
    return;
  }
  PlaySound(SFXType::Touch);
  if (stageID == kMasterStage) ScenarioManager::CheckEvent(SubScenarioType::MASTER_LEAGUE);
  SceneLobby::instance->ShowArenaInfo(areaID, stageID);
  // The boxes float over the arenas, so they are put away once the arena's dialog has been asked
  // for. SetArea brings them back.
  HideTalkBoxes();
}

void PanelArea::HideTalkBoxes() {
  for (const auto& stage : stageList) stage->SetTalkBox(false);
}

// An area without data is refused first, as it offers nothing to travel to. The field the player
// is already on gives just the refusal sound, and any other area changes the field.
void PanelArea::OnClickArea(int index) {
  if (!Data_Area::GetData(index))
    return Refuse(ModuleText::Get(kTextUnknownAreaTitle), ModuleText::Get(kTextUnknownArea));
  if (FieldOf(index) == FieldManager::instance->curFieldType()) return PlaySound(SFXType::UIBtnDisable2);
  SceneLobby::instance->ChangeArea(FieldOf(index));
  PlaySound(SFXType::Touch);
}

void PanelArea::OnClickAreaDetailInfo() { SceneLobby::instance->ShowAreaInfo(mAreaID); }

// The arena calls go straight to mCurrentArea, so ShowInfo must have found an area before them.
void PanelArea::OnPressArena(int arenaID) { mCurrentArea->PressArena(arenaID); }

void PanelArea::OnReleaseArena(int arenaID) { mCurrentArea->ReleaseArena(arenaID); }

void PanelArea::OutStage() {
  SceneLobby::instance->panelBlur->SetBlurPanel(false);
  // Stages are numbered from 1 to 4, so -1 matches none of them.
  mCurrentArea->EnterArena(-1);
}

}  // namespace pomble
