#pragma once

#include "engine/input/Pointer.h"

namespace pomble {

/// A horizontal slider. It stretches the descendant "fill" and moves the descendant "handle" within their parents, by
/// their anchors; either may be absent. Attributes: `min`, `max`, `value`, `wholeNumbers`, `interactable`.
class Slider : public Component, public PressHandler, public DragHandler {
 public:
  float value() const { return mValue; }
  /// Clamps, and raises onValueChanged if the value changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const { return InverseLerp(mMin, mMax, mValue); }

  Action<float> onValueChanged;
  bool wholeNumbers = false;
  bool interactable = true;

 private:
  void Bind(Binder& bind) override;
  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  void OnDrag(const PointerEvent& event) override { Follow(event); }
  void Follow(const PointerEvent& event);

  Ref<Node> mFill;
  Ref<Node> mHandle;
  float mMin = 0;
  float mMax = 1;
  float mValue = 0;
};

}  // namespace pomble
