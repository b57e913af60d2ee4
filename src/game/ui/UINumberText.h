#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// A number that counts towards each new value. It drives the descendant Text "text" and, if there is one, the
/// Particles "effect".
class UINumberText : public Component {
 public:
  int currentNumber() const { return mCurrentNumber; }
  void SetNumberText(int num);
  /// Counts a fifth of the way each frame. Ignored while the label is hidden.
  void UpdateInfo(int num);
  /// A short sparkle with the sound of rising coins.
  void PlayEffect();

  Ref<Text> text;
  Ref<Particles> effect;

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  void Display(int num);
  Routine CoCount(int target);
  Routine CoEffect();

  int mCurrentNumber = 0;
  bool mIsRinging = false;
  RoutineHandle mCounting;
  RoutineHandle mSparkle;
};

}  // namespace pomble
