/*
 * Sizes a node to a share of the full size that the first SetValue measures, with the pivot on the
 * side where the fill starts so that only the opposite side moves.
 */
#include "game/ui/SUISlider.h"

namespace pomble {

POMBLE_COMPONENT(SUISlider);
POMBLE_COMPONENT(SUIDragSlider);

void SUISlider::Bind(Binder& bind) {
  using enum Direction;
  bind.Choice("direction", mDirection,
              {{"LeftToRight", LeftToRight},
               {"RightToLeft", RightToLeft},
               {"BottomToTop", BottomToTop},
               {"TopToBottom", TopToBottom}});
  MovePivotToBase();
  if (bind.Attr("value", mValue)) SetValue(mValue);
}

void SUISlider::SetValue(float value) {
  if (!mFullSize) mFullSize = node().size();
  mValue = Clamp01(value);
  if (isHorizontal()) {
    node().SetWidth(mFullSize->x * mValue);
  } else {
    node().SetHeight(mFullSize->y * mValue);
  }
}

void SUISlider::SetDirection(Direction direction) {
  if (mDirection == direction) return;
  const float value = mValue;
  // Restores the full length along the old axis, which would otherwise stay shrunk after a turn
  // from horizontal to vertical.
  SetValue(1);
  mDirection = direction;
  MovePivotToBase();
  SetValue(value);
}

void SUISlider::MovePivotToBase() {
  Vec2 pivot = node().pivot();
  const bool isReversed = mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom;
  (isHorizontal() ? pivot.x : pivot.y) = isReversed ? 1 : 0;
  // Moves the node along with its pivot so that its rectangle stays put: at width 100, a pivot
  // going from 0.5 to 0 shifts it by -50.
  const Vec2 position = node().localPosition() + node().size() * (pivot - node().pivot());
  node().SetPivot(pivot);
  node().SetLocalPosition(position);
}

}  // namespace pomble
