/*
 * Sizes the head to the visible share of the list and slides it along the track. A bound view
 * calls Follow on each change, which measures again because the content may have grown.
 */
#include "game/ui/UIScrollBar.h"

#include <algorithm>

namespace pomble {
namespace {

/// Keeps the head in sight beside a very long list.
constexpr float kMinHeadHeight = 28;

}  // namespace

POMBLE_COMPONENT(UIScrollBar);

void UIScrollBar::Bind(Binder& bind) {
  BIND(head);
  bind.Optional("view", view);
  if (view) view->onValueChanged.Add({this, &UIScrollBar::Follow});
}

void UIScrollBar::Init(float val) {
  SetActive(val <= 1);
  const float track = node().size().y;
  head->SetHeight(std::max(kMinHeadHeight, Clamp01(val) * track));
  // Uses the head's height after the minimum was applied, so that an enlarged head still ends
  // within the track.
  mMaxRange = track - head->size().y;
}

void UIScrollBar::OnValueChanged(Vec2 pos) {
  // A pos.y of 1 puts the head at 0, and a pos.y of 0 puts it mMaxRange lower.
  if (node().activeSelf()) head->SetAnchoredPosition({0, -(1 - Clamp01(pos.y)) * mMaxRange});
}

void UIScrollBar::Follow(Vec2 pos) {
  Init(view->node().size().y / std::max(1.0f, view->content().size().y));
  OnValueChanged(pos);
}

}  // namespace pomble
