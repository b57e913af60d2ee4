/*
 * Shows a total as it was before a reward and keeps the new one in mEndAmount until PlayEffect
 * counts up to it, so Init must come first.
 */
#include "game/quest/QuestRewardSumEntry.h"

#include "game/quest/QuestContainers.h"
#include "game/ui/UINumberText.h"

namespace pomble {

POMBLE_COMPONENT(QuestRewardSumEntry);

void QuestRewardSumEntry::Bind(Binder& bind) { BIND(imgIcon, amountText); }

void QuestRewardSumEntry::Init(RewardType rewardType, int initAmount, int endAmount) {
  mEndAmount = endAmount;
  imgIcon->sprite = QuestIconContainer::RewardIcon(rewardType);
  amountText->SetNumberText(initAmount);
}

void QuestRewardSumEntry::PlayEffect() {
  // The panel plays all entries, including those it hid for empty or follower slots.
  if (!node().isActive()) return;
  amountText->UpdateInfo(mEndAmount);
  amountText->PlayEffect();
}

}  // namespace pomble
