#pragma once

#include "engine/Prelude.h"

namespace pomble {

class UIProgressBar;

/// The slider for one of a box's materials, with an arrow at either end that repeats while it is held.
class ItemMat : public Component {
 public:
  /// Starts again from 0. The label counts `multiply` boxes.
  void SetData(int maxCount, int multiply);
  void UpdateInfo(int multiply);

  Action<ItemMat&> OnChangeCallback;
  /// For one box.
  int curCount = 0;
  Ref<UIProgressBar> progress;

 private:
  void Bind(Binder& bind) override;
  void BindArrow(Binder& bind, std::string_view name, int step);
  void OnChangedProgress(float val);
  Routine CoRepeat(int step);
  void Step(int step);

  Ref<Text> txtCount;
  std::vector<Ref<Image>> imgArrows;
  int mMaxCount = 0;
  RoutineHandle mRepeat;
};

}  // namespace pomble
