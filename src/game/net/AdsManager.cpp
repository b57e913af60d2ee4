/*
 * Passes ad requests to the bound reward ad manager and turns a finished attempt into either a
 * reported reward or a toast.
 */
#include "game/net/AdsManager.h"

#include "game/net/AttribEventLogger.h"
#include "game/net/RewardAdManager.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ModuleToast.h"

namespace pomble {
namespace {

constexpr int kTextAdCutShort = 554;
constexpr int kLocalNoAd = 39;

}  // namespace

POMBLE_COMPONENT(AdsManager);

void AdsManager::Bind(Binder& bind) { BIND(rewardAdManager); }

void AdsManager::Init() {
  instance = this;
  rewardAdManager->Init();
}

bool AdsManager::IsReadyAd() const { return rewardAdManager->IsReadyAd(); }

void AdsManager::ShowRewardAd(Action<bool> callback) {
  // Stored before the ad starts, so an answer that comes at once finds it. There is one slot, and
  // a new request replaces the callback of the one before.
  rewardAdManager->OnRewardAdCallback = std::move(callback);
  rewardAdManager->ShowRewardAd();
}

void AdsManager::EarnReward(Action<> onRewarded) {
  ShowRewardAd(Guarded([this, onRewarded = std::move(onRewarded)](bool isRewarded) {
    if (isRewarded) {
      AttribEventLogger::EventAdWatch();
      onRewarded();
    } else {
      // Readiness is asked after the attempt: an ad that is still ready means this one was not
      // seen through, otherwise there was none to show.
      ModuleToast::Show(IsReadyAd() ? ModuleText::Get(kTextAdCutShort) : ModuleText::GetLocal(kLocalNoAd));
    }
  }));
}

}  // namespace pomble
