#include "game/lobby/LobbyFollowerAds.h"

#include "game/core/SUtil.h"
#include "game/lobby/LobbyFollower.h"

namespace pomble {
namespace {

constexpr float kSpeed = 2.5f;
constexpr float kEffectDistance = 2.3f;
/// It pleads in one of so many turns.
constexpr int kPleaOdds = 6;

}  // namespace

POMBLE_COMPONENT(LobbyFollowerAds);

void LobbyFollowerAds::Bind(Binder& bind) {
  BIND(trnTarget);
  bind.Self(anim);
  mHomeX = mCurX = node().localPosition().x;
}

void LobbyFollowerAds::StartOffering() {
  if (!std::exchange(mIsOffering, true)) node().SetLocalX(mCurX);
  node().activeSelf() ? Resume() : SetActive(true);
}

void LobbyFollowerAds::ReturnHome() {
  if (!node().activeSelf()) return;
  if (std::exchange(mIsOffering, false)) mCurX = node().localPosition().x;
  Resume();
  OnOfferingEvent(false);
}

void LobbyFollowerAds::Resume() {
  StopAllRoutines();
  if (node().isActive()) StartRoutine(mIsOffering ? CoOffer() : CoWalkHome());
}

Routine LobbyFollowerAds::CoOffer() {
  // Once it has arrived this only turns it to the box.
  anim->Play("Follower_Coin_Run");
  co_await RunTo(node(), trnTarget->localPosition().x, kEffectDistance, kSpeed);
  anim->Play(std::exchange(mIsIdle, true) ? "Follower_Ads_Plea" : "Follower_Ads_Offering");
  OnOfferingEvent(true);
  while (true) {
    co_await SUtil::WaitForComplete(anim);
    anim->Play(SUtil::Random(kPleaOdds) ? "Follower_Ads_Plea" : "Follower_Ads_Idle", 0);
  }
}

Routine LobbyFollowerAds::CoWalkHome() {
  anim->Play("Follower_Empty_Run");
  co_await RunTo(node(), mHomeX, 0, kSpeed);
  SetActive(false);
}

}  // namespace pomble
