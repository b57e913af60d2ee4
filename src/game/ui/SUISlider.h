#pragma once

#include <optional>

#include "engine/Prelude.h"

namespace pomble {

/// A fill that resizes its own node from one side. Attributes: `direction` (LeftToRight and so on), `value`.
class SUISlider : public Component {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float value() const { return mValue; }
  /// 0..1 of the size that the node had at first.
  void SetValue(float value);
  Direction direction() const { return mDirection; }
  void SetDirection(Direction direction);

 private:
  void Bind(Binder& bind) override;
  void MovePivotToBase();
  bool isHorizontal() const { return mDirection == Direction::LeftToRight || mDirection == Direction::RightToLeft; }

  Direction mDirection = Direction::LeftToRight;
  float mValue = 1;
  std::optional<Vec2> mFullSize;
};

/// Reports the value of the Slider on its node only when that is let go.
class SUIDragSlider : public Component, public PressHandler {
 public:
  Action<float> onChangeValue;

 private:
  void Bind(Binder& bind) override { bind.Self(mSlider); }
  void OnPointerUp(const PointerEvent&) override { onChangeValue(mSlider->value()); }

  Ref<Slider> mSlider;
};

}  // namespace pomble
