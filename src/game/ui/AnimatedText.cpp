/*
 * Sets a label's text and, when the text changed or the caller insists, jumps to another scale and
 * eases back.
 */
#include "game/ui/AnimatedText.h"

namespace pomble {

POMBLE_COMPONENT(AnimatedText);

void AnimatedText::Bind(Binder& bind) {
  bind.Self(mText);
  BIND_ATTRS(mAnimationInitScale, mDuration, mEase);
  mInitScale = node().scale();
}

void AnimatedText::SetText(std::string text, bool alwaysShowAnimation) {
  if (mText->text() == text && !alwaysShowAnimation) return;
  mText->SetText(std::move(text));
  node().SetScale(mInitScale * mAnimationInitScale);
  // A pop still running would pull at the same scale as the new one.
  Tween::KillAll(node());
  Tween::Scale(this, mInitScale, mDuration).SetEase(mEase);
}

void AnimatedText::Test() { SetText(std::to_string(Random::Range(10'000, 10'000'000))); }

}  // namespace pomble
