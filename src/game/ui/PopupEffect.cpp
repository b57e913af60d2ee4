/*
 * Plays a dialog's opening and closing as tweens timed by one routine. Open and Close both go
 * through Begin, which stops the running routine and its tweens, so one replaces the other. CoOpen
 * and CoClose pass their tweens to Play, which keeps them in mTweens for the next Begin to kill.
 * With blockBack set they also hold SUIPanel's static back-key flag until they finish or the
 * component is disabled.
 */
#include "game/ui/PopupEffect.h"

#include "game/core/SoundManager.h"
#include "game/ui/SUIPanel.h"

namespace pomble {
namespace {

constexpr Vec2 kCloseButtonTucked{-82, -58.5f};
constexpr float kCloseButtonOutX = 12;
constexpr float kCloseButtonInX = -58.5f;
constexpr float kBackButtonDownY = -80;
constexpr float kBackButtonUpY = 60;
constexpr Vec2 kBlurRadius{8, 8};

}  // namespace

POMBLE_COMPONENT(PopupEffect);

void PopupEffect::Bind(Binder& bind) {
  BIND(rtBox);
  BIND_ATTRS(openTime, closeTime, startScale, closeEase, dim, blockBack, unscaled);
  // What lies inside a nested dialog is that dialog's own.
  const auto bindOwn = [&](std::string_view name, auto& field) {
    bind.Optional(name, field);
    if (field && field->node().template GetInParent<PopupEffect>() != this) field = nullptr;
  };
  bindOwn("imgBg", imgBg);
  bindOwn("blurBg", blurBg);
  bindOwn("btnClose", btnClose);
  bindOwn("btnBack", btnBack);

  const auto panel = node().Get<SUIPanel>();
  for (const auto& button : {btnClose, btnBack}) {
    // A handler that is already set is kept. Otherwise the button calls the virtual BackPress, so
    // in a PopupDialog it plays the closing.
    if (panel && button && !button->onClick) button->onClick = {panel.get(), &SUIPanel::BackPress};
  }
}

void PopupEffect::OnDisable() { BlockBackKey(false); }

RoutineHandle PopupEffect::Open(Action<> onOpened) {
  Begin(false);
  return mPlaying = StartRoutine(CoOpen(std::move(onOpened)));
}

RoutineHandle PopupEffect::Close(Action<> onClosed) {
  // On an inactive node nothing is played: onClosed runs before Close returns, and the handle is
  // empty.
  if (!node().isActive()) {
    onClosed();
    return {};
  }
  Begin(true);
  return mPlaying = StartRoutine(CoClose(std::move(onClosed)));
}

void PopupEffect::Begin(bool isClosing) {
  mPlaying.Stop();
  for (const auto& tween : std::exchange(mTweens, {})) tween.Kill();
  Tween::KillAll(rtBox);
  mIsClosing = isClosing;
  if (!mGroup) mGroup = node().Get<CanvasGroup>();
  if (!mGroup) mGroup = node().Add<CanvasGroup>();
  mGroup->interactable = !isClosing;
}

Routine PopupEffect::CoOpen(Action<> onOpened) {
  BlockBackKey(blockBack);
  rtBox->SetScale(startScale);
  Play(Tween::Scale(rtBox, 1, openTime).SetEase(Ease::OutBack));
  if (imgBg) imgBg->SetAlpha(0);
  FadeBackdrop(0, 1, openTime);
  if (btnBack) {
    btnBack->node().SetAnchoredY(kBackButtonDownY);
    Play(Tween::AnchorPosY(btnBack, kBackButtonUpY, openTime).SetEase(Ease::OutCubic));
  }
  SoundManager::instance()->PlaySFX(SFXType::UIMove1);

  if (btnClose) {
    btnClose->node().SetAnchoredPosition(kCloseButtonTucked);
    co_await Pause(openTime / 2);
    Play(Tween::AnchorPosX(btnClose, kCloseButtonOutX, openTime).SetEase(Ease::OutBack));
    SoundManager::instance()->PlaySFX(SFXType::UIMove1);
  }
  // With a close button and openTime 0.3, its slide starts at 0.15 and onOpened runs at 0.3, while
  // the slide itself lasts until 0.45.
  co_await Pause(btnClose ? openTime / 2 : openTime);
  BlockBackKey(false);
  onOpened();
}

Routine PopupEffect::CoClose(Action<> onClosed) {
  BlockBackKey(blockBack);
  Play(Tween::Scale(rtBox, 0, closeTime).SetEase(closeEase));
  FadeBackdrop(1, 0, closeTime);
  if (btnBack) Play(Tween::AnchorPosY(btnBack, kBackButtonDownY, closeTime).SetEase(Ease::OutSine));
  if (btnClose) Play(Tween::AnchorPosX(btnClose, kCloseButtonInX, closeTime).SetEase(Ease::InCirc));
  SoundManager::instance()->PlaySFX(SFXType::UIMove2);
  co_await Pause(closeTime);
  BlockBackKey(false);
  // Cleared before the callback, so isClosing() answers false inside onClosed although this
  // routine has not ended.
  mIsClosing = false;
  onClosed();
}

void PopupEffect::BlockBackKey(bool block) {
  // An effect that holds nothing returns here, so it does not release a hold set by another
  // dialog's effect.
  if (block == mIsBlockingBack) return;
  mIsBlockingBack = block;
  SUIPanel::ignoreBackPress = block;
}

void PopupEffect::FadeBackdrop(float from, float to, float seconds) {
  // Only the end alpha is given, 0.5 * 1 with the default dim, so CoOpen sets the alpha to 0
  // before calling this.
  if (imgBg) Play(Tween::Fade(imgBg, dim * to, seconds));
  if (!blurBg) return;
  blurBg->radius = kBlurRadius * from;
  Play(Tween::Value(blurBg, from, to, seconds, [blur = blurBg](float share) { blur->radius = kBlurRadius * share; }));
}

void PopupEffect::Play(const Tween& tween) { mTweens.push_back(tween.SetUnscaled(unscaled)); }

}  // namespace pomble
