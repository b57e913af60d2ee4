#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// A bar with a second one behind it. One of the two jumps to a new value and the other follows.
class UIGuage : public Component {
 public:
  void UpdateInfo(float value);

 private:
  void Bind(Binder& bind) override { BIND(fillImage, fillImageBack); }
  Routine CoFill(float targetAmount);

  Ref<Image> fillImage, fillImageBack;
  RoutineHandle delayAmount;
};

}  // namespace pomble
