/*
 * Labels the raw numbers but clamps the fill, so 25 / 20 shows a full bar and a maximum of 0 an
 * empty one.
 */
#include "game/ui/UIGaugeBar.h"

namespace pomble {

POMBLE_COMPONENT(UIGaugeBar);

void UIGaugeBar::SetGauge(int currValue, int maxValue) {
  gaugeText->SetText(Format("{0} / {1}", currValue, maxValue));
  const float share = maxValue > 0 ? Clamp01(static_cast<float>(currValue) / static_cast<float>(maxValue)) : 0;
  fillBar->SetWidth(share * referenceBar->size().x);
}

}  // namespace pomble
