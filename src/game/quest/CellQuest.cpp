/*
 * Draws either a quest or the divider in the same cell, depending on whether the row holds a
 * value. The row is kept for the claim and the shortcut.
 */
#include "game/quest/CellQuest.h"

#include "game/quest/QuestContainers.h"
#include "game/ui/ModuleText.h"
#include "game/ui/UIGaugeBar.h"

namespace pomble {

POMBLE_COMPONENT(CellQuest);

void CellQuest::Bind(Binder& bind) {
  QuestCell::Bind(bind);
  BIND(normalFrame, dividerFrame);
}

void CellQuest::DisplayItem(const QuestListRow& row) {
  mCurrentData = row;
  dividerFrame->SetActive(!row);
  normalFrame->SetActive(row.has_value());
  // The divider has no quest, so the fields below stay untouched behind the hidden frame.
  if (!row) return;

  const Data_Quest& quest = *row->data;
  ModuleText::Set(titleText, quest.TitleTextKey);
  ModuleText::Set(descText, quest.DescTextKey);
  progressGaugeBar->SetGauge(row->userQuestData->Value, quest.CompleteCount);
  ShowRewards(RewardsOf(quest));
  SetClaimable(row->isCleared());
  // Without a matching sprite the icon stays as it was.
  if (const Sprite giver = QuestIconContainer::inst->questIcons.Get(quest.NpcImage)) iconImage->sprite = giver;
  redDot->SetActive(row->userQuestData->New);
}

void CellQuest::Claim() const {
  if (mCurrentData) OnClickReward(*mCurrentData);
}

}  // namespace pomble
