/*
 * Shows the slider's value, rounded to two decimals and four significant digits, on binding and
 * after each change.
 */
#include "game/devtools/DeveloperSlider.h"

namespace pomble {

POMBLE_COMPONENT(DeveloperSlider);

void DeveloperSlider::Bind(Binder& bind) {
  BIND(mSlider, txtValue);
  mSlider->onValueChanged =
      Guarded([this](float value) { txtValue->SetText(fmt::format("{:.4g}", std::round(value * 100) / 100)); });
  mSlider->onValueChanged(value());
}

}  // namespace pomble
