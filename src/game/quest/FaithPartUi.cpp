/*
 * Handles one statue part: its click, its three looks and the engraving played after a purchase.
 * SetState records the state and the one before it, then changes the look. The engraving runs over
 * several frames and changes only the look, while holding the shared back key switch. Both its
 * normal end and OnDisable go through FinishCarving.
 */
#include "game/quest/FaithPartUi.h"

#include "game/core/SoundManager.h"
#include "game/ui/SUIPanel.h"

namespace pomble {
namespace {

constexpr float kSwellScale = 1.15f;
constexpr float kSwellTime = 1;
constexpr float kStrikeTime = 0.16f;
constexpr float kRestTime = 1;

}  // namespace

POMBLE_COMPONENT(FaithPartUi);

void FaithPartUi::Bind(Binder& bind) {
  using enum FaithPart;
  bind.Choice("part", mPart,
              {{"head", Head},
               {"body", Body},
               {"lefthand", LeftHand},
               {"righthand", RightHand},
               {"leftleg", LeftLeg},
               {"rightleg", RightLeg}});
  BIND_ATTRS(mSelectedSprite, mCompleteSprite);
  bind.Self(mImage);
  Ref<Button> button;
  bind.Self(button);
  button->onClick = {this, &FaithPartUi::OnClick};
}

void FaithPartUi::OnClick() {
  SoundManager::instance()->PlaySFX(SFXType::FaithPartButton, 1.3f);
  onClickCell(mPart);
}

void FaithPartUi::SetState(State state) {
  // Only one step back is kept: Complete then Selected lets RevertToPrev restore Complete, after
  // which the previous state is Selected.
  mPrevState = std::exchange(mState, state);
  switch (state) {
    case State::Normal:
      return SetToNormal();
    case State::Selected:
      return SetToSelected();
    case State::Complete:
      return SetToComplete();
  }
}

void FaithPartUi::SetToNormal() {
  // A pulse left running would go on changing the alpha set below.
  Tween::KillAll(mImage);
  mImage->SetAlpha(0);
}

void FaithPartUi::SetToSelected() {
  Tween::KillAll(mImage);
  mImage->sprite = mSelectedSprite;
  mImage->SetAlpha(1);
  // Swings between full and 0.7 alpha until something kills it.
  Tween::Fade(mImage, 0.7f, 1).SetEase(Ease::InOutSine).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void FaithPartUi::SetToComplete() {
  Tween::KillAll(mImage);
  mImage->sprite = mCompleteSprite;
  mImage->SetAlpha(1);
}

void FaithPartUi::ShowCompleteAnimation(Action<> onComplete) { StartRoutine(CoEngrave(std::move(onComplete))); }

Routine FaithPartUi::CoEngrave(Action<> onComplete) {
  SUIPanel::ignoreBackPress = mIsBlockingBack = true;
  SoundManager::instance()->PlaySFX(SFXType::FaithPartEngrave);
  SetToSelected();
  // The finished sprite lies transparent on top, so that the two images can cross-fade at the
  // strike.
  mOverlay = Node::Create("overlay", node())->Add<Image>();
  mOverlay->node().SetSize(node().size());
  mOverlay->sprite = mCompleteSprite;
  mOverlay->SetAlpha(0);
  co_await NextFrame();

  co_await Tween::Scale(node(), kSwellScale, kSwellTime).SetEase(Ease::InSine);
  co_await NextFrame();

  // The endless pulse would fight the fade to 0.
  Tween::KillAll(mImage);
  Tween::Fade(mOverlay, 1, kStrikeTime).SetEase(Ease::OutCirc);
  Tween::Fade(mImage, 0, kStrikeTime).SetEase(Ease::OutCirc);
  // Waiting on the scale alone is enough, as both fades take the same 0.16 seconds.
  co_await Tween::Scale(node(), 1, kStrikeTime).SetEase(Ease::InCirc);

  FinishCarving();
  SoundManager::instance()->PlaySFX(SFXType::GetRewardT);
  onComplete();
  co_await Seconds(kRestTime);
  SUIPanel::ignoreBackPress = mIsBlockingBack = false;
}

void FaithPartUi::FinishCarving() {
  // When the page closes midway the node may still be swelling, so its scale is stopped and put
  // back to 1.
  Tween::KillAll(node());
  node().SetScale(1);
  SetToComplete();
  mOverlay->node().Destroy();
}

/// Leaving the page stops the engraving, which must not leave the back key off.
void FaithPartUi::OnDisable() {
  if (mOverlay) FinishCarving();
  // The switch is shared by all panels, so a part releases it only if it was the one that set it.
  if (std::exchange(mIsBlockingBack, false)) SUIPanel::ignoreBackPress = false;
}

}  // namespace pomble
