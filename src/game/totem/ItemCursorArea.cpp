/*
 * Tracks whether the pointer is over a drop area and fades the highlight to match. InitArea resets
 * both at once without calling onHover, while entering and leaving go through SetFocus, which
 * calls it.
 */
#include "game/totem/ItemCursorArea.h"

namespace pomble {
namespace {

constexpr float kHighlightAlpha = 0.7f;
constexpr float kFadeTime = 0.15f;

}  // namespace

POMBLE_COMPONENT(ItemCursorArea);

void ItemCursorArea::InitArea(bool isDrag) {
  if (imgHighlight) {
    Tween::KillAll(imgHighlight);
    imgHighlight->SetAlpha(0);
  }
  mIsFocus = false;
  SetActive(isDrag);
}

void ItemCursorArea::SetFocus(bool isFocus) {
  mIsFocus = isFocus;
  if (imgHighlight) {
    Tween::KillAll(imgHighlight);
    Tween::Fade(imgHighlight, isFocus ? kHighlightAlpha : 0, kFadeTime);
  }
  onHover(isFocus);
}

}  // namespace pomble
