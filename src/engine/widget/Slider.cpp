/*
 * Turns presses and drags along a track into a value, and shows that value through the x anchors
 * of the fill and the handle. Binding, SetValue and pointer input all end in
 * SetValueWithoutNotify, where rounding, clamping and drawing happen together.
 */
#include "engine/widget/Slider.h"

#include "engine/layout/Binder.h"
#include "engine/widget/Button.h"

namespace pomble {

POMBLE_COMPONENT(Slider);

void Slider::Bind(Binder& bind) {
  mFill = node().Find("fill");
  mHandle = node().Find("handle");
  BIND_ATTRS(mMin, mMax, mValue, wholeNumbers, interactable);
  SetValueWithoutNotify(mValue);
}

void Slider::SetValue(float value) {
  const float before = mValue;
  SetValueWithoutNotify(value);
  if (mValue != before) onValueChanged(mValue);
}

void Slider::SetValueWithoutNotify(float value) {
  mValue = Clamp(wholeNumbers ? std::nearbyint(value) : value, mMin, mMax);
  const float along = normalizedValue();
  if (mFill) mFill->SetAnchors({0, mFill->anchorMin().y}, {along, mFill->anchorMax().y});
  if (mHandle) mHandle->SetAnchors({along, mHandle->anchorMin().y}, {along, mHandle->anchorMax().y});
}

void Slider::Follow(const PointerEvent& event) {
  if (!interactable || !GroupsAllowInteraction(node())) return;
  // The handle's anchors are fractions of its parent, so the pointer is measured against that same
  // rectangle.
  const Node& track = mHandle ? *mHandle->parent() : node();
  const float x = ScreenToLocal(track, event.position).x;
  SetValue(Lerp(mMin, mMax, InverseLerp(track.rect().min.x, track.rect().max.x, x)));
}

}  // namespace pomble
