/*
 * Hands a cell's drag on to the scroll view above it. Between BeginScroll and EndScroll the view
 * is remembered; otherwise Scroll and EndScroll do nothing.
 */
#include "game/totem/DragCell.h"

namespace pomble {

void DragCell::BeginScroll(const PointerEvent& event) {
  const auto view = node().GetInParent<ScrollView>();
  if (!view->enabled()) return;
  mScrolled = view;
  view->OnBeginDrag(event);
}

void DragCell::Scroll(const PointerEvent& event) {
  if (mScrolled) mScrolled->OnDrag(event);
}

void DragCell::EndScroll(const PointerEvent& event) {
  // Cleared before the call, so a second end is ignored.
  if (mScrolled) std::exchange(mScrolled, nullptr)->OnEndDrag(event);
}

void DragCell::StopScroll(const PointerEvent& event) {
  EndScroll(event);
  node().GetInParent<ScrollView>()->StopMovement();
}

}  // namespace pomble
