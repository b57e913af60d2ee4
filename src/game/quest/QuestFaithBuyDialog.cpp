/*
 * Animates a board with two independent states, in or out of view and folded or unfolded. Both
 * SetOpen and In or Out move the board through mSlide, so each kills the running slide before
 * starting its own.
 */
#include "game/quest/QuestFaithBuyDialog.h"

namespace pomble {
namespace {

constexpr float kFoldTime = 0.3f;
constexpr float kInTime = 0.4f;
constexpr float kOutTime = 0.5f;

}  // namespace

POMBLE_COMPONENT(QuestFaithBuyDialog);

void QuestFaithBuyDialog::SetOpen(bool isOpen) {
  if (std::exchange(mIsOpen, isOpen) == isOpen) return;
  const Node& shape = isOpen ? *openRect : *closeRect;
  mResize.Kill();
  // Out of view, only the size changes, at once; a slide here would pull the board into sight
  // before In is called.
  if (mOutNow) return node().SetSizeDelta(shape.sizeDelta());
  mSlide.Kill();
  mSlide = Tween::AnchorPos(node(), shape.anchoredPosition(), kFoldTime).SetEase(Ease::InOutCubic);
  mResize = Tween::SizeDelta(node(), shape.sizeDelta(), kFoldTime).SetEase(Ease::InOutCubic);
}

void QuestFaithBuyDialog::In() {
  if (!std::exchange(mOutNow, false)) return;
  mSlide.Kill();
  mSlide = Tween::AnchorPosX(node(), openRect->anchoredPosition().x, kInTime).SetEase(Ease::OutCubic);
}

void QuestFaithBuyDialog::Out(bool withAnim) {
  if (std::exchange(mOutNow, true)) return;
  mSlide.Kill();
  mSlide = Tween::AnchorPosX(node(), outRect->anchoredPosition().x, kOutTime).SetEase(Ease::OutCubic);
  if (!withAnim) mSlide.Complete();
}

}  // namespace pomble
