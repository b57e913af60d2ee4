/*
 * Shows one letter, from its unfolding to its close. SetData fills in the text and reward,
 * UpdateInfo plays CoAppear, and BackPress plays CoDisappear, which ends by calling the close
 * event. Both sequences run through Play and share appearEffect, so there is one at a time.
 */
#include "game/services/DialogMail.h"

#include "game/core/ResourceCommon.h"
#include "game/core/SUtil.h"
#include "game/lobby/PanelStatus.h"
#include "game/ui/ResourceGainEffect.h"

namespace pomble {
namespace {

constexpr float kAppearSeconds = 0.5f;
constexpr float kDisappearSeconds = 0.33f;
constexpr float kDim = 0.75f;
constexpr float kFarScale = 0.1f;
// The left wing's angles; the right one mirrors it.
constexpr float kWingsFolded = -40;
constexpr float kWingsSpread = 20;
constexpr float kWingsRaised = -10;

}  // namespace

POMBLE_COMPONENT(DialogMail);

void DialogMail::Bind(Binder& bind) {
  BIND(rtBody, rtWingLeft, rtWingRight, goReward, imgBackground, imgReward, scrollRect, txtDesc, txtRewardValue);
  bind.Click("imgBackground", {this, &DialogMail::BackPress});
  bind.Click("btnOk", {this, &DialogMail::BackPress});
}

void DialogMail::SetData(MailData data, Action<> closeEvent) {
  mData = std::move(data);
  OnCloseEvent = std::move(closeEvent);
  txtDesc->SetText(SUtil::BreakLines(mData.Desc));
  const bool hasReward = mData.ItemType != 0 && mData.ItemCount != 0;
  goReward->SetActive(hasReward);
  if (!hasReward) return;
  imgReward->sprite = ResourceCommon::GetRewardImage(mData.ItemType);
  txtRewardValue->SetText(Format("{0}", mData.ItemCount));
}

void DialogMail::BackPress() {
  // A press counts only when no sequence is running. It is ignored during the half second of
  // CoAppear, and a second press cannot restart CoDisappear and put off its end.
  if (!appearEffect) Play(&DialogMail::CoDisappear);
}

// The flapping has no end of its own and outlives CoAppear, so its tweens must be killed here
// before CoDisappear shrinks the body.
void DialogMail::Play(Routine (DialogMail::*sequence)()) {
  appearEffect.Stop();
  for (const auto& part : {rtBody, rtWingLeft, rtWingRight}) Tween::KillAll(part);
  Tween::KillAll(imgBackground);
  appearEffect = StartRoutine((this->*sequence)());
}

Routine DialogMail::CoAppear() {
  imgBackground->SetAlpha(0);
  Tween::Fade(imgBackground, kDim, kAppearSeconds);
  rtBody->SetScale(kFarScale);
  rtWingLeft->SetLocalRotation(kWingsFolded);
  rtWingRight->SetLocalRotation(-kWingsFolded);
  co_await NextFrame();

  scrollRect->SetNormalizedY(1);
  Tween::Scale(rtBody, 1, kAppearSeconds).SetEase(Ease::OutBack);
  TurnWings(kWingsSpread, 2 * kAppearSeconds, Ease::OutElastic);
  co_await Seconds(kAppearSeconds);

  // Each stroke lasts 0.75 seconds. These tweens are not awaited, so the routine ends here and the
  // letter can be closed while it flaps.
  constexpr float kFlapSeconds = 1.5f * kAppearSeconds;
  TurnWings(kWingsRaised, kFlapSeconds, Ease::InOutSine, Tween::kEndless);
  Tween::Scale(rtBody, 1.01f, kFlapSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

// The right wing gets the opposite angle: 20 on the left is -20 on the right. Yoyo matters only
// when there is more than one loop.
void DialogMail::TurnWings(float leftAngle, float seconds, Ease ease, int loops) {
  Tween::Rotate(rtWingLeft, leftAngle, seconds).SetEase(ease).SetLoops(loops, LoopType::Yoyo);
  Tween::Rotate(rtWingRight, -leftAngle, seconds).SetEase(ease).SetLoops(loops, LoopType::Yoyo);
}

Routine DialogMail::CoDisappear() {
  Tween::Fade(imgBackground, 0, kDisappearSeconds).SetEase(Ease::InBack);
  Tween::Scale(rtBody, kFarScale, kDisappearSeconds).SetEase(Ease::InBack);
  co_await Seconds(kDisappearSeconds);

  // Only the effect is started here; the amount is for show and changes no balance.
  if (mData.ItemType != 0 && mData.ItemCount > 0) {
    const auto type = static_cast<RewardType>(mData.ItemType);
    ResourceGainEffect::Show({}, PanelStatus::instance->GetRewardPosition(type), type, mData.ItemCount);
  }
  Hide();
  // The event is taken out of the member before it runs, so it fires once, and a callback that
  // calls SetData for the next letter does not have its new event wiped.
  std::exchange(OnCloseEvent, nullptr)();
}

}  // namespace pomble
