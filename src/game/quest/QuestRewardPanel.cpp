/*
 * Runs the reward show from opening to closing. ShowReward fills the widgets with the totals from
 * before the claim and starts CoOpen, which ends in EndAnimation. A click during the opening cuts
 * it short to that same end; a later click starts CoClose, which sends the icons off, counts the
 * totals up, fades the panel and deactivates it. mOpening and mClosing tell OnClick which stage is
 * running.
 */
#include "game/quest/QuestRewardPanel.h"

#include <algorithm>

#include "game/core/SoundManager.h"
#include "game/data/Data_Achievement.h"
#include "game/data/Data_Quest.h"
#include "game/quest/QuestRewardSumEntry.h"
#include "game/quest/QuestWidgets.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ResourceGainEffect.h"

namespace pomble {
namespace {

constexpr int kTextMax = 183;

// The dimming, the light, the statues and the wait in CoOpen share this time, so they end
// together.
constexpr float kOpenTime = 1;
constexpr float kDimAlpha = 0.7f;
constexpr Vec2 kLightStart{0, 448};
constexpr Vec2 kLightEnd{0, 70};
constexpr float kBurstTime = 0.2f;
constexpr float kItemSpacing = 125;
constexpr float kGlowTurnTime = 6;

/// Even a small reward flies as a shower of icons.
constexpr int kLeastShownAmount = 1000;
constexpr float kFlightTime = 0.7f;
constexpr float kLingerTime = 0.5f;
constexpr float kFadeTime = 0.7f;
constexpr float kCountTime = 0.6f;

}  // namespace

POMBLE_COMPONENT(QuestRewardPanel);

void QuestRewardPanel::Bind(Binder& bind) {
  bind.Self(mGroup);
  BIND(backgroundImage, topLight, particle, rewardLayoutGroup, rewardTextObject, statues, statueStarts, statueEnds);
  BIND(itemBackgrounds, rewardItems, rewardSumEntries);
  BIND(profileRoot, followerBarFillImage, followerText, followerPercentageText, levelText);
  bind.Click("btnScreen", {this, &QuestRewardPanel::OnClick});
}

void QuestRewardPanel::ShowQuestReward(const Data_Quest& data) { ShowReward(RewardsOf(data), true); }

void QuestRewardPanel::ShowAchievementReward(const Data_Achievement& data) { ShowReward(RewardsOf(data), false); }

void QuestRewardPanel::ShowReward(const QuestRewards& rewards, bool isQuestReward) {
  mRewards = rewards;
  mIsQuestReward = isQuestReward;
  onPanelOpen();
  SetActive(true);
  // Stops a fade left from an earlier closing, which would otherwise go on lowering the alpha set
  // below.
  Tween::KillAll(mGroup);
  mGroup->alpha = 1;

  profileRoot->SetActive(false);
  for (size_t i = 0; i < mRewards.size(); ++i) {
    const auto [type, amount] = mRewards[i];
    rewardItems.at(i)->Set(mRewards[i]);
    // Followers have no total entry; they are shown in the profile block instead.
    rewardSumEntries.at(i)->SetActive(type != RewardType::None && type != RewardType::Follower);
    if (type == RewardType::Follower) {
      profileRoot->SetActive(true);
      ShowFollowers(UserInfoData::me()->Follower - amount);
    } else if (type != RewardType::None) {
      const int total = UserInfoData::me()->GetUserDataByRewardType(type);
      // The record already includes the reward: with a total of 5000 after a gain of 300, the
      // entry starts at 4700 and later counts to 5000.
      rewardSumEntries[i]->Init(type, total - amount, total);
    }
  }
  StopAllRoutines();
  mOpening = StartRoutine(CoOpen());
}

void QuestRewardPanel::ShowFollowers(int follower) {
  const auto me = UserInfoData::me();
  SetProfile(follower, me->GetLevelProgressAtFollower(follower), me->GetLevelAtFollower(follower));
}

void QuestRewardPanel::SetProfile(int follower, float progress, int level) {
  levelText->SetText(std::to_string(level));
  followerText->SetText(std::to_string(follower));
  const bool isTop = level >= Data_UserLevel::max()->Level;
  // At the top level there is no next level to fill towards, so the bar is full and a text
  // replaces the percentage. Below it the percentage is cut, not rounded: 0.756 shows as 75%.
  const float fill = followerBarFillImage->fillAmount = isTop ? 1 : Clamp01(progress);
  followerPercentageText->SetText(isTop ? ModuleText::Get(kTextMax) : Format("{0}%", static_cast<int>(fill * 100)));
}

Routine QuestRewardPanel::CoOpen() {
  rewardTextObject->SetActive(false);
  rewardLayoutGroup->SetActive(false);
  backgroundImage->color = kBlack;
  backgroundImage->SetAlpha(0);
  Tween::Fade(backgroundImage, kDimAlpha, kOpenTime);

  Node& light = topLight->node();
  // The light's node carries the turn and the move, its image the scale and the fade, so both must
  // be cleared before the values are reset.
  Tween::KillAll(light);
  Tween::KillAll(topLight);
  topLight->SetAlpha(1);
  light.SetScale(1);
  light.SetLocalRotation(0);
  light.SetAnchoredPosition(kLightStart);
  Tween::RotateBy(light, -360, kOpenTime).SetEase(Ease::OutSine);
  Tween::AnchorPos(light, kLightEnd, kOpenTime).SetEase(Ease::OutSine);

  for (size_t i = 0; i < statues.size(); ++i) {
    Tween::KillAll(statues[i]);
    statues[i]->SetAnchoredPosition(statueStarts.at(i)->anchoredPosition());
    Tween::AnchorPos(statues[i], statueEnds.at(i)->anchoredPosition(), kOpenTime).SetEase(Ease::InOutSine);
  }
  co_await Seconds(kOpenTime);
  EndAnimation();
}

// Reached once per opening, either from the end of CoOpen or from a click that stopped it.
void QuestRewardPanel::EndAnimation() {
  particle->Play();
  SoundManager::instance()->PlaySFX(mIsQuestReward ? SFXType::GetRewardM : SFXType::GetRewardT);
  rewardTextObject->SetActive(true);
  Tween::Scale(topLight, 1.5f, kBurstTime);
  Tween::Fade(topLight, 0, kBurstTime);

  rewardLayoutGroup->SetActive(true);
  rewardLayoutGroup->spacing = {};
  Tween::Value(*this, 0, kItemSpacing, 0.3f, [this](float gap) {
    rewardLayoutGroup->spacing.x = gap;
  }).SetEase(Ease::OutCirc);
  for (const auto& glow : itemBackgrounds) {
    // The turning never ends by itself, so without this each new reward would add another turn to
    // the same glow.
    Tween::KillAll(glow);
    Tween::RotateBy(glow, -360, kGlowTurnTime).SetEase(Ease::Linear).SetLoops(Tween::kEndless);
  }
}

void QuestRewardPanel::OnClick() {
  if (mOpening) {
    // Stopped first, or the routine would go on to call EndAnimation a second time.
    mOpening.Stop();
    // Jumps the light and the statues to their end places; the dimming of the background is left
    // to run out.
    Tween::CompleteAll(topLight->node());
    for (const auto& statue : statues) Tween::CompleteAll(statue);
    EndAnimation();
  } else if (!mClosing) {
    mClosing = StartRoutine(CoClose());
  }
}

// Times from the click: icons land at 0.7 s, the fade starts at 1.2 s and ends at 1.9 s. The
// follower count runs from 0.7 s to 1.3 s, so it is over before the panel is deactivated.
Routine QuestRewardPanel::CoClose() {
  for (size_t i = 0; i < mRewards.size(); ++i) {
    const auto [type, amount] = mRewards[i];
    if (type == RewardType::Follower) {
      const int total = UserInfoData::me()->Follower;
      StartRoutine(CoCountFollowers(total - amount, total));
    } else if (type != RewardType::None) {
      // Only the flying icons use the raised amount: a gain of 50 flies as 1000, one of 3000 as it
      // is. The totals still count by the true gain.
      ResourceGainEffect::Show(rewardItems[i]->node().position(), rewardSumEntries[i]->node().position(), type,
                               std::max(amount, kLeastShownAmount));
    }
  }
  co_await Seconds(kFlightTime);
  for (const auto& entry : rewardSumEntries) entry->PlayEffect();
  co_await Seconds(kLingerTime);
  co_await Tween::Fade(mGroup, 0, kFadeTime);
  onPanelClosed();
  SetActive(false);
}

// Waits as long as the icons fly, so that followers and the other totals rise together. Each step
// works out level and bar anew, which lets the bar pass through a level-up.
Routine QuestRewardPanel::CoCountFollowers(int from, int to) {
  co_await Seconds(kFlightTime);
  SoundManager::instance()->PlayLoop(SFXType::RisingCoin);
  // The gain is tweened rather than the total, which may be too large for a float to hold exactly.
  co_await Tween::Value(*this, 0, static_cast<float>(to - from), kCountTime,
                        [this, from](float gain) { ShowFollowers(from + RoundToInt(gain)); });
  SoundManager::instance()->EndLoop(SFXType::RisingCoin, 0.3f);
}

}  // namespace pomble
