/*
 * Draws one achievement row and puts it into one of three looks. DisplayItem fills the shared
 * parts first, then picks the look from Cleared and Rewarded. Claims and shortcuts later read the
 * row that was kept, so they follow whatever was displayed last.
 */
#include "game/quest/CellAchievement.h"

#include "game/quest/QuestContainers.h"
#include "game/ui/ModuleText.h"
#include "game/ui/UIGaugeBar.h"

namespace pomble {
namespace {

constexpr int kTextComplete = 13051;
constexpr int kTextMax = 183;
constexpr Color kEndColor = Color::Rgb(0xe0d3a3);

}  // namespace

POMBLE_COMPONENT(CellAchievement);

void CellAchievement::Bind(Binder& bind) {
  QuestCell::Bind(bind);
  BIND(levelText, completeText, endTitle, endDesc, endProgress, onEndActivatedObjects, onEndDeactivatedObjects);
}

void CellAchievement::DisplayItem(const AchievementViewData& row) {
  // Kept before anything else, because SetToEnd reads it further down.
  mCurrentData = row;
  const Data_Achievement& step = *row.data;
  ModuleText::Set(titleText, step.TitleText);
  ModuleText::Set(descText, step.CompleteText);
  levelText->SetText(Format("Lv.{0}", step.Level));
  progressGaugeBar->SetGauge(row.GetUserValue(), step.CompleteCount);
  iconImage->sprite = QuestIconContainer::inst->achievementIcons.Get(step.IconImage);
  ShowRewards(RewardsOf(step));
  redDot->SetActive(row.userAchievementData->New);

  // Rewarded is asked only of a cleared row.
  if (!row.Cleared()) return SetToProgress();
  row.Rewarded() ? SetToEnd() : SetToWaitForReward();
}

void CellAchievement::SetToProgress() {
  // Each of the three looks sets both switches, so a cell that showed another row before carries
  // neither over.
  SetFinished(false);
  SetClaimable(false);
}

void CellAchievement::SetToWaitForReward() {
  SetFinished(false);
  SetClaimable(true);
  ModuleText::Set(completeText, kTextComplete);
}

void CellAchievement::SetToEnd() {
  SetClaimable(false);
  SetFinished(true);
  backgroundFrameImage->color = kEndColor;
  ModuleText::Set(endTitle, mCurrentData.data->TitleText);
  ModuleText::Set(endDesc, mCurrentData.data->CompleteText);
  endProgress->SetText(Format("{0:N0}", mCurrentData.GetUserValue()));
  // Replaces the level number that DisplayItem has just written, so this has to run after it.
  levelText->SetText(Format("Lv.{0}", ModuleText::Get(kTextMax)));
}

void CellAchievement::SetFinished(bool isFinished) {
  SetAllActive(onEndActivatedObjects, isFinished);
  SetAllActive(onEndDeactivatedObjects, !isFinished);
}

}  // namespace pomble
