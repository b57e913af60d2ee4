/*
 * Pops up a small banner, widens it around its text and folds it away again. ShowAsToast queues
 * notices on the shared instance, where one CoNotices routine shows them in turn, while Show and
 * Hide also serve a banner directly. Both start their animation as mEffect after stopping the
 * previous one, so that two never pull at the same node.
 */
#include "game/ui/UIMessageBox.h"

#include <algorithm>

namespace pomble {
namespace {

/// The folded banner; its width is also the margin around the text.
constexpr Vec2 kFolded{90, 100};
/// Keeps the banner on the narrowest screen; a longer text shrinks.
constexpr float kMaxTextWidth = 1140;
constexpr float kStartScale = 0.2f;
constexpr float kPopTime = 0.3f;
constexpr float kUnfoldTime = 0.4f;
// About 0.13 s, less than kPopTime, so the banner begins to widen while it is still popping up.
constexpr float kUnfoldDelay = kUnfoldTime * 0.33f;
constexpr float kFoldTime = kUnfoldTime * 0.66f;

}  // namespace

POMBLE_COMPONENT(UIMessageBox);

void UIMessageBox::Bind(Binder& bind) {
  bind.Self(mImage);
  BIND(imgMask, txtDesc);
}

Sprite UIMessageBox::GetImage(ToastColor color) {
  switch (color) {
    case ToastColor::Red:
      return Sprite::Get("ui/kit/notice_red");
    case ToastColor::Yellow:
      return Sprite::Get("ui/kit/notice_yellow");
    case ToastColor::Green:
      return Sprite::Get("ui/kit/notice_green");
  }
  return {};
}

Color UIMessageBox::GetMaskColor(ToastColor color) {
  switch (color) {
    case ToastColor::Red:
      return Color::Rgb(0x461f1f);
    case ToastColor::Yellow:
      return Color::Rgb(0x89603a);
    case ToastColor::Green:
      return Color::Rgb(0x455f27);
  }
  return kBlack;
}

void UIMessageBox::ShowAsToast(ToastInfo toastInfo) {
  if (!mInstance) return;
  mInstance->mNotices.push_back(std::move(toastInfo));
  // A notice stays at the front of the queue until its banner has folded, so a second entry means
  // that CoNotices is already running and will reach this one.
  if (mInstance->mNotices.size() > 1) return;
  mInstance->SetActive(true);
  mInstance->StartRoutine(mInstance->CoNotices());
}

Routine UIMessageBox::CoNotices() {
  for (; !mNotices.empty(); mNotices.pop_front()) {
    const ToastInfo& notice = mNotices.front();
    Show(notice.message);
    mImage->sprite = GetImage(notice.toastColor);
    // Changes only the tint, since the alpha belongs to the fades of CoShow and CoHide.
    imgMask->color = GetMaskColor(notice.toastColor).WithAlpha(imgMask->alpha());
    co_await Seconds(notice.duration);
    Hide(false);
    // Waits for the fold to end, as the next Show would cut it short.
    co_await mEffect;
  }
  SetActive(false);
}

void UIMessageBox::Show(std::string desc) {
  SetActive(true);
  txtDesc->SetText(std::move(desc));
  // CoShow reads this width back to know how far to unfold: a text 300 wide gives a banner of 390
  // by 100.
  txtDesc->node().SetWidth(std::min(txtDesc->preferredWidth(), kMaxTextWidth));
  StopEffect();
  mEffect = StartRoutine(CoShow());
}

void UIMessageBox::Hide(bool turnOffWhenEnd) {
  if (!node().isActive()) return;
  StopEffect();
  mEffect = StartRoutine(CoHide(turnOffWhenEnd));
}

void UIMessageBox::StopEffect() {
  // The routine stops first, or a CoShow still in its delay could start new tweens later. The
  // tweens need killing as well, because they run on after CoShow has returned.
  mEffect.Stop();
  Tween::KillAll(node());
  Tween::KillAll(imgMask);
  Tween::KillAll(txtDesc);
}

Routine UIMessageBox::CoShow() {
  node().SetSize(kFolded);
  node().SetScale(kStartScale);
  imgMask->SetAlpha(1);
  txtDesc->SetAlpha(0);
  Tween::Scale(this, 1, kPopTime).SetEase(Ease::OutBack);
  co_await Seconds(kUnfoldDelay);
  Tween::SizeDelta(this, kFolded + Vec2{txtDesc->node().size().x, 0}, kUnfoldTime).SetEase(Ease::InOutCubic);
  Tween::Fade(imgMask, 0, kUnfoldTime).SetEase(Ease::OutCubic);
  Tween::Fade(txtDesc, 1, kUnfoldTime).SetEase(Ease::OutCubic);
}

Routine UIMessageBox::CoHide(bool turnOffWhenEnd) {
  Tween::Scale(this, 0, kFoldTime).SetEase(Ease::InBack);
  Tween::SizeDelta(this, kFolded, kFoldTime).SetEase(Ease::OutCubic);
  Tween::Fade(imgMask, 1, kFoldTime).SetEase(Ease::OutCubic);
  Tween::Fade(txtDesc, 0, kFoldTime).SetEase(Ease::OutCubic);
  co_await Seconds(kFoldTime);
  if (turnOffWhenEnd) SetActive(false);
}

}  // namespace pomble
