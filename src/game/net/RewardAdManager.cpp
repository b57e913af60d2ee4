#include "game/net/RewardAdManager.h"

#include "game/core/SoundManager.h"
#include "game/net/QBP.h"
#include "game/ui/ModuleLoading.h"

namespace pomble {

POMBLE_COMPONENT(RewardAdManager);

void RewardAdManager::Init() {
  if (!QBP::Instance) return;
  QBP::InitAd();
  QBP& bridge = *QBP::Instance;
  bridge.RewardedVideoAdLoaded = Guarded([this] { mIsLoaded = true; });
  bridge.RewardedVideoStarted = [] { SoundManager::instance()->SetIsWatchAd(true); };
  bridge.Rewarded = Guarded([this](const std::string&) { mIsSuccessRewarded = true; });
  bridge.RewardedVideoAdClosed = {this, &RewardAdManager::OnAdClosed};
  bridge.RewardedVideoAdFailedToLoad = Guarded([this](int) {
    mIsSuccessRewarded = false;
    OnAdClosed();
  });
}

void RewardAdManager::ShowRewardAd() {
  // An ad that failed to load while none was wanted must not end this one.
  mIsCloseRewardAd = false;
  SetActive(true);
  ModuleLoading::Show();
  QBP::RewardedVideoAd();
}

void RewardAdManager::OnAdClosed() {
  SoundManager::instance()->SetIsWatchAd(false);
  mIsCloseRewardAd = true;
}

void RewardAdManager::FixedUpdate() {
  if (!mIsCloseRewardAd) return;
  // The cover goes first, since the caller puts it up again to claim the reward.
  ModuleLoading::Hide();
  OnRewardAdCallback(mIsSuccessRewarded);
  EndAd();
}

void RewardAdManager::EndAd() {
  mIsCloseRewardAd = mIsSuccessRewarded = mIsLoaded = false;
  SetActive(false);
}

}  // namespace pomble
