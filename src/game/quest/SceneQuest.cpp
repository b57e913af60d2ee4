/*
 * Wires the panels of the quest scene to each other and decides what the back key does. OnStart
 * hangs the tab bar, the statue cells and the reward panel on methods here, then starts a tour if
 * one is due. The tab bar leads to ShowIndex and a statue cell to ShowFaithDetail; mInDetailPanel
 * remembers which came last, and OnOutButtonClicked reads it to choose its way back.
 */
#include "game/quest/SceneQuest.h"

#include "game/core/GameManager.h"
#include "game/core/PrefsHelper.h"
#include "game/core/SoundManager.h"
#include "game/lobby/DialogLevelUp.h"
#include "game/quest/AchievementViewData.h"
#include "game/quest/CellFaith.h"
#include "game/quest/PanelAchievement.h"
#include "game/quest/PanelFaith.h"
#include "game/quest/PanelFaithDetail.h"
#include "game/quest/PanelQuest.h"
#include "game/quest/QuestCanvasSwitcher.h"
#include "game/quest/QuestDataResetter.h"
#include "game/quest/QuestRewardPanel.h"
#include "game/quest/QuestTapButtonPanel.h"
#include "game/quest/QuestViewData.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleSceneLoading.h"

namespace pomble {
namespace {

constexpr float kTokenFadeTime = 0.15f;

}  // namespace

POMBLE_COMPONENT(SceneQuest);

void SceneQuest::Bind(Binder& bind) {
  BIND(questPanel, achievementPanel, faithPanel, faithDetailPanel, rewardPanel);
  BIND(bottomButtonPanel, canvasSwitcher, faithAmountGroup, dialogLevelUp);
  bind.Click("btnBack", {this, &SceneQuest::OnOutButtonClicked});
}

void SceneQuest::OnStart() {
  UpdateRedDot();
  QuestTapButtonPanel::onClick = {this, &SceneQuest::ShowIndex};
  CellFaith::onClick = {this, &SceneQuest::ShowFaithDetail};
  faithDetailPanel->onClickBackButton = Guarded([this] { ShowIndex(QuestCanvasSwitcher::kFaith); });
  rewardPanel->onPanelOpen.Add(Guarded([this] { Tween::Fade(faithAmountGroup, 0, kTokenFadeTime); }));
  rewardPanel->onPanelClosed.Add({this, &SceneQuest::OnRewardPanelClosed});
  QuestDataResetter::onUpdate.Add({questPanel.get(), &PanelQuest::UpdateInfo});

  // Faith is tried only if the quest tour did not start, because both run in mTour and starting
  // one stops the other.
  if (CheckSubScenario(SubScenarioType::QUEST)) return;
  CheckSubScenario(SubScenarioType::FAITH);
  questPanel->onUpdate.Add({this, &SceneQuest::UpdateRedDot});
  achievementPanel->onUpdate.Add({this, &SceneQuest::UpdateRedDot});
}

void SceneQuest::Update() {
  if (Input::wasBackPressed()) OnOutButtonClicked();
}

void SceneQuest::OnDestroy() { UserQuestData::SetAllOld(); }

// The index is kept even when it lies outside the three tabs and nothing moves. A tour waits for
// mCurrentShowIndex to reach the tab it asked for, so it must be set on this path.
void SceneQuest::ShowIndex(int index) {
  mInDetailPanel = false;
  mCurrentShowIndex = index;
  if (index >= QuestCanvasSwitcher::kQuest && index <= QuestCanvasSwitcher::kFaith) canvasSwitcher->Move(index);
}

void SceneQuest::ShowFaithDetail(const FaithViewData& viewData) {
  mInDetailPanel = true;
  canvasSwitcher->Move(QuestCanvasSwitcher::kFaithDetail);
  faithDetailPanel->Set(viewData, true);
}

void SceneQuest::UpdateRedDot() {
  bottomButtonPanel->SetRedDot(QuestViewData::IsAnyRewardWaiting(), AchievementViewData::IsAnyRewardWaiting());
}

// One press undoes one layer: the top panel of the stack, then the statue's detail page, then the
// reward panel, and last the scene itself. A running tour sets ignoreBackPress, which blocks them
// all, and nothing happens while the loading screen shows.
void SceneQuest::OnOutButtonClicked() {
  if (SUIPanel::ignoreBackPress) return;
  if (SUIPanel::stackCount() > 0) {
    SUIPanel::BackPressForce();
  } else if (mInDetailPanel) {
    SoundManager::instance()->PlaySFX(SFXType::FaithButton, 2);
    canvasSwitcher->Move(QuestCanvasSwitcher::kFaith);
    mInDetailPanel = false;
  } else if (rewardPanel->node().isActive()) {
    rewardPanel->OnClick();
  } else if (!ModuleSceneLoading::isShow()) {
    SoundManager::instance()->PlayBGM(BGMType::Home, FadeType::OutIn, 2);
    GameManager::FadeToSceneDirect(SceneType::Lobby);
  }
}

void SceneQuest::OnRewardPanelClosed() {
  Tween::Fade(faithAmountGroup, 1, kTokenFadeTime);
  CheckLevelUpAndShowDialog();
  UpdateRedDot();
}

// The faith tour goes first. If it starts, the level is neither checked nor stored, so the dialog
// does not open over the tour.
void SceneQuest::CheckLevelUpAndShowDialog() {
  if (CheckSubScenario(SubScenarioType::FAITH) || !UserInfoData::CheckLevelUp()) return;
  dialogLevelUp->Show();
  PrefsHelper::SetInt(PrefsType::EVENT_LEVELUP, UserInfoData::me()->Level);
}

}  // namespace pomble
