#pragma once

#include "engine/Prelude.h"

namespace pomble {

class RewardAdManager;

/// Rewarded ads, as the screens see them. The game manager holds it.
class AdsManager : public Component {
 public:
  static inline Ref<AdsManager> instance;

  void Init();
  bool IsReadyAd() const;
  /// `callback` learns whether the reward was earned.
  void ShowRewardAd(Action<bool> callback);
  /// Shows an ad, and either reports the watch and runs `onRewarded`, or tells the player why there is no reward.
  void EarnReward(Action<> onRewarded);

 private:
  void Bind(Binder& bind) override;

  Ref<RewardAdManager> rewardAdManager;
};

}  // namespace pomble
