/*
 * Turns a press or drag into a value from 0 to 1, reports it through onChange and tweens the fill
 * to the nearest step. Init must measure the full width before anything resizes the fill, so both
 * Follow and SetValue call it first.
 */
#include "game/ui/UIProgressBar.h"

#include <algorithm>

namespace pomble {
namespace {

constexpr float kFillTime = 0.1f;

}  // namespace

POMBLE_COMPONENT(UIProgressBar);

void UIProgressBar::Bind(Binder& bind) {
  BIND(fill);
  BIND_ATTRS(maxCount, limitCount);
}

void UIProgressBar::Init() {
  if (std::exchange(mIsInit, true)) return;
  mFullWidth = fill->node().size().x;
  fill->node().SetWidth(0);
}

void UIProgressBar::Follow(const PointerEvent& event) {
  Init();
  SetValue(maxCount == 0 ? 0 : Clamp01(ScreenToLocal(fill->node(), event.position).x / mFullWidth));
}

void UIProgressBar::SetValue(float value) {
  Init();
  if (value == mValue) return;
  mValue = Clamp01(value);
  onChange(mValue * maxCount);
  ShowFill();
}

void UIProgressBar::ShowFill() {
  // The limit holds back only the picture: with maxCount 10, limitCount 6 and a value of 0.8,
  // onChange gets 8 while the fill stops at 60%.
  const int steps = std::min(RoundToInt(mValue * maxCount), limitCount);
  const float width = maxCount > 0 ? mFullWidth * steps / maxCount : 0;
  Node& bar = fill->node();
  Tween::KillAll(bar);
  if (!node().isActive()) return bar.SetWidth(width);
  Tween::Value(bar, bar.size().x, width, kFillTime, [&bar](float now) { bar.SetWidth(now); }).SetEase(Ease::OutCirc);
}

}  // namespace pomble
