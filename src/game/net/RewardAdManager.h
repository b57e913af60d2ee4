#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// Turns the SDK's ad events into one result for each ad, which it delivers at the next physics step. Its node is
/// active only while an ad is showing.
class RewardAdManager : public Component {
 public:
  void Init();
  void ShowRewardAd();
  bool IsReadyAd() const { return mIsLoaded; }

  /// Learns whether the reward was earned.
  Action<bool> OnRewardAdCallback;

 private:
  void FixedUpdate() override;
  void OnAdClosed();
  void EndAd();

  bool mIsCloseRewardAd = false;
  bool mIsSuccessRewarded = false;
  bool mIsLoaded = false;
};

}  // namespace pomble
