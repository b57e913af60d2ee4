/*
 * Turns pointer events into button actions and a squash that is only drawn. A press calls Squash,
 * which marks the button as down and shrinks it; Release ends that press and tells the subclass
 * whether there was one to end. SUIButton springs back after it, SUIButtonDownUp reports it, and
 * tabs and toggles act on the click instead. Disabling the component drops the press and restores
 * the full size.
 */
#include "game/ui/SUIButton.h"

namespace pomble {
namespace {

constexpr float kPressScale = 0.95f;
constexpr float kPressTime = 0.08f;
constexpr float kSpringTime = 0.4f;
constexpr Color kDimColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

POMBLE_COMPONENT(SUIButton);
POMBLE_COMPONENT(SUIButtonDownUp);
POMBLE_COMPONENT(SUITab);
POMBLE_COMPONENT(SUIToggle);
POMBLE_COMPONENT(SUISelector);

SUIPressable::SUIPressable() { pressScale = kPressScale; }

void SUIPressable::Bind(Binder& bind) {
  Button::Bind(bind);
  BIND_ATTRS(enableButton);
}

void SUIPressable::OnDisable() {
  mIsDown = false;
  mTween.Kill();
  squashed().SetDrawScale(1);
}

void SUIPressable::SetDim(bool enable) {
  const auto image = node().Get<Image>();
  if (!image) return;
  // Saved only once, so dimming twice does not store the grey as the original. A colour that other
  // code sets later is lost at the next call.
  if (!mOriginalColor) mOriginalColor = image->color;
  image->color = enable ? kDimColor : *mOriginalColor;
}

void SUIPressable::Squash(bool unscaled) {
  // The action run just before, in a press handler, may have disabled this button. OnDisable has
  // then already passed and would not undo a new squash.
  if (!isActiveAndEnabled()) return;
  mIsDown = true;
  TweenScale(1, pressScale, kPressTime, Ease::OutQuad, unscaled);
}

bool SUIPressable::Release() {
  if (!std::exchange(mIsDown, false)) return false;
  mTween.Kill();
  squashed().SetDrawScale(1);
  return true;
}

void SUIPressable::TweenScale(float from, float to, float seconds, Ease ease, bool unscaled) {
  mTween.Kill();
  squashed().SetDrawScale(from);
  mTween = Tween::Value(this, from, to, seconds, [this](float scale) { squashed().SetDrawScale(scale); })
               .SetEase(ease)
               .SetUnscaled(unscaled);
}

void SUIButton::Bind(Binder& bind) {
  SUIPressable::Bind(bind);
  BIND_ATTRS(actionDown, ease);
}

void SUIButton::OnPointerDown(const PointerEvent&) {
  if (!isUsable()) return;
  if (actionDown) onClick();
  Squash();
}

void SUIButton::OnPointerUp(const PointerEvent&) {
  // Release is false without a press or after OnDisable ended it, so a stray pointer-up starts no
  // spring.
  if (Release()) TweenScale(pressScale, 1, kSpringTime, ease, true);
}

void SUIButton::OnPointerClick(const PointerEvent&) {
  if (isUsable() && !actionDown) onClick();
}

void SUIButtonDownUp::OnPointerDown(const PointerEvent&) {
  if (!isUsable()) return;
  onClickDown();
  Squash();
}

void SUIButtonDownUp::OnPointerUp(const PointerEvent&) {
  // Release comes first, so the size is restored even if enableButton was turned off during the
  // hold; onClickUp is then skipped. CanInteract() is not asked again.
  if (Release() && enableButton) onClickUp();
}

void SUITab::Bind(Binder& bind) {
  SUIPressable::Bind(bind);
  bind.Self(targetImage);
  bind.Optional("targetText", targetText);
  BIND_ATTRS(sprOn, colorOn);
}

void SUITab::SetOn(bool isOn) {
  // Later calls reuse this first look, so a sprite or colour set elsewhere in between is
  // overwritten.
  if (!mOffLook) mOffLook = {targetImage->sprite, targetText ? targetText->color : kWhite};
  const auto& [sprOff, colorOff] = *mOffLook;
  mIsOn = isOn;
  targetImage->sprite = isOn ? sprOn : sprOff;
  if (targetText) targetText->color = isOn ? colorOn : colorOff;
}

void SUITab::OnPointerClick(const PointerEvent&) {
  // A click only reports. The tab changes its look when code calls SetOn, Select or Deselect.
  if (isUsable() && !mIsOn) onClick();
}

void SUIToggle::Bind(Binder& bind) {
  SUIPressable::Bind(bind);
  BIND(checkObj);
  bind.Optional("targetRectTrn", targetRectTrn);
  // Must follow the binding of checkObj, which SetToggle dereferences.
  SetToggle(false);
}

void SUIToggle::SetToggle(bool enable) {
  mIsOn = enable;
  checkObj->SetActive(enable);
}

void SUIToggle::OnPointerDown(const PointerEvent&) {
  if (isUsable()) Squash();
}

void SUIToggle::OnPointerClick(const PointerEvent&) {
  if (!isUsable()) return;
  SetToggle(!mIsOn);
  // The new state is already in place, so a handler that reads isOn() sees the same value it is
  // passed.
  onValueChange(mIsOn);
}

}  // namespace pomble
