#pragma once

#include "engine/Prelude.h"
#include "game/data/ConfigData.h"

namespace pomble {

/// Gives a white button its colour, or greys it. A greyed label is dark, and would be lost in a dark outline.
inline void TintButton(Image& button, Text& label, bool isEnabled, ButtonColor color) {
  button.color = ConfigData::GetButtonColor(isEnabled ? color : ButtonColor::Gray);
  label.color = ConfigData::GetTextColor(isEnabled);
  label.outline = Color::Rgb(isEnabled ? 0x2d1a14 : 0xb4b4b4);
}

}  // namespace pomble
