/*
 * Runs the profile and currency groups of the status bar: their sliding, their numbers and the
 * icons that link to the store. Each group's isShown flag is the state that Show and Hide flip
 * before Slide reads it as the target. mCounters decides which currencies have a number, and
 * refreshes walk that map. Landed rewards and the refresh hook reach the bar through callbacks set
 * in OnCreate.
 */
#include "game/lobby/StatusBar.h"

#include "game/core/SoundManager.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/net/FailureHooks.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ResourceGainEffect.h"
#include "game/ui/UINumberText.h"

namespace pomble {
namespace {

int Balance(RewardType type) { return UserInfoData::me()->GetUserDataByRewardType(type); }

}  // namespace

void StatusBar::Bind(Binder& bind) {
  BIND(rtProfile, rtAddIconCoin, rtAddIconGem);
  bind.Field("rtProfile", mProfile.fade);
  bind.Field("rtCoinGroup", mCoins.fade);
  // Indexing creates the entry, so these lines fix which reward types count as currencies here.
  bind.Field("coin", mCounters[RewardType::Coin]);
  bind.Field("gem", mCounters[RewardType::Gem]);
}

void StatusBar::OnCreate() {
  ResourceGainEffect::onLanded.Add({this, &StatusBar::PlayEffect});
  FailureHooks::refreshStatus = Guarded([this] { UpdateInfo(true); });
  // Without user data the hooks above stay in place, but the store link is left untouched.
  if (!UserInfoData::me()) return;
  SetStoreLink(IsPastTutorial());
  // SetStoreLink hides the icons only after they have shrunk; this puts them in their final state
  // at once.
  for (const auto& icon : {rtAddIconCoin, rtAddIconGem}) icon->SetActive(mIsEnableLink);
}

void StatusBar::UpdateInfo(bool isAnim) {
  SetProfile();
  SetResource(isAnim);
}

void StatusBar::SetResource(bool isAnim) {
  for (const auto& [type, counter] : mCounters) {
    isAnim ? counter->UpdateInfo(Balance(type)) : counter->SetNumberText(Balance(type));
  }
}

void StatusBar::ShowAll(float time) {
  ShowProfile(time);
  ShowCoinGroup(time);
}

void StatusBar::HideAll(float time) {
  HideProfile(time);
  HideCoinGroup(time);
}

void StatusBar::ShowProfile(float time) {
  if (Show(mProfile, time)) SetProfile();
}

void StatusBar::ShowCoinGroup(float time) {
  // The numbers are set directly when the group appears, and not counted up. A group already in
  // view is left alone.
  if (Show(mCoins, time)) SetResource(false);
}

bool StatusBar::Show(Group& group, float time) {
  // The flag is flipped and its old value tested in one step; Slide below needs the new value.
  if (std::exchange(group.isShown, true)) return false;
  group.fade->SetActive(true);
  // The slide starts from the hidden position, even if an earlier hide was still on its way.
  group.fade->node().SetAnchoredY(group.hiddenY);
  Slide(group, time);
  return true;
}

void StatusBar::Hide(Group& group, float time) {
  if (!std::exchange(group.isShown, false)) return;
  const auto counters = group.fade->node().GetAllInChildren<UINumberText>();
  // The coin sound belongs to counting numbers, so a group with none leaves the loop playing.
  if (!counters.empty()) SoundManager::instance()->EndLoop(SFXType::RisingCoin, 0.1f);
  // The fade and counters are captured by value, since the group is only a reference. They are
  // switched off once the fade is over, so that it can be seen.
  Slide(group, time).OnComplete(Unowned([fade = group.fade, counters] {
    fade->SetActive(false);
    for (const auto& counter : counters) counter->effect->SetActive(false);
  }));
}

Tween StatusBar::Slide(const Group& group, float time) {
  // Old tweens go first, or a show and a hide would pull at the same group.
  Tween::KillAll(group.fade);
  Tween::KillAll(group.fade->node());
  // The coin group, for example, travels from 21 when hidden to -32 when shown.
  Tween::AnchorPosY(group.fade, group.isShown ? group.shownY : group.hiddenY, time).SetEase(Ease::OutCubic);
  return Tween::Fade(group.fade, group.isShown ? 1 : 0, time).SetEase(Ease::OutCubic);
}

// The type must have a counter, as at() throws otherwise; PlayEffect checks this before it calls.
void StatusBar::CountUp(RewardType type) { mCounters.at(type)->UpdateInfo(Balance(type)); }

void StatusBar::PlayEffect(RewardType type) {
  if (!mCounters.contains(type)) return;
  CountUp(type);
  mCounters.at(type)->PlayEffect();
}

Vec2 StatusBar::GetRewardPosition(RewardType type) const {
  return mCounters.contains(type) ? mCounters.at(type)->node().Find("imgIcon")->position() : Vec2{};
}

void StatusBar::SetStoreLink(bool isEnable) {
  mIsEnableLink = isEnable;
  for (const auto& icon : {rtAddIconCoin, rtAddIconGem}) {
    Tween::KillAll(icon);
    if (isEnable) {
      // The icon is made active and small before it grows to 0.8.
      icon->SetActive(true);
      icon->SetScale(0.1f);
      Tween::Scale(icon, 0.8f, 0.2f).SetEase(Ease::OutCirc);
    } else {
      Tween::Scale(icon, 0, 0.15f).SetEase(Ease::OutCirc).OnComplete(Guarded([icon] { icon->SetActive(false); }));
    }
  }
}

}  // namespace pomble
