#pragma once

#include "engine/Prelude.h"
#include "model/Enums.h"

namespace pomble {

class UINumberText;

/// One of the player's totals on the reward panel, which counts up when the reward arrives.
class QuestRewardSumEntry : public Component {
 public:
  void Init(RewardType rewardType, int initAmount, int endAmount);
  void PlayEffect();

 private:
  void Bind(Binder& bind) override;

  Ref<Image> imgIcon;
  Ref<UINumberText> amountText;
  int mEndAmount = 0;
};

}  // namespace pomble
