#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// A bar that is dragged to one of `maxCount` steps, and fills no further than `limitCount`. It resizes the descendant
/// Image "fill", whose pivot is at its left.
class UIProgressBar : public Component, public PressHandler, public DragHandler {
 public:
  /// Measures the fill and empties it, once.
  void Init();
  /// 0..1, not rounded to a step.
  float Value() const { return mValue; }
  void SetValue(float value);

  /// Gets the value times `maxCount`.
  Action<float> onChange;
  int maxCount = 0;
  int limitCount = 0;
  Ref<Image> fill;

 private:
  void Bind(Binder& bind) override;
  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  void OnBeginDrag(const PointerEvent& event) override { Follow(event); }
  void OnDrag(const PointerEvent& event) override { Follow(event); }
  void OnEndDrag(const PointerEvent& event) override { Follow(event); }
  void Follow(const PointerEvent& event);
  void ShowFill();

  bool mIsInit = false;
  float mFullWidth = 0;
  float mValue = 0;
};

}  // namespace pomble
