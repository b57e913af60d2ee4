#pragma once

#include <string>

#include "engine/Prelude.h"

namespace pomble {

/// "01:05:09".
std::string FormatClock(int seconds);
/// "05:09"; whole hours are left out.
std::string FormatMinutes(int seconds);

/// Counts seconds down on the Text of its node. It goes by the wall clock, so it stays right while the node is hidden
/// or the game is minimised, but it ticks and ends only while active. Attribute: `hours` (true).
class Countdown : public Component {
 public:
  /// Replaces a running count. With no time left, `onEnd` runs at once.
  void Start(int seconds, Action<> onEnd = nullptr);
  void Stop() { mIsCounting = false; }
  int remaining() const { return mRemaining; }

  /// Gets the seconds left, each time the label changes.
  Action<int> onTick;

 private:
  void Bind(Binder& bind) override;
  void Update() override;
  void Tick(int remaining);

  Ref<Text> mText;
  bool mHours = true;
  bool mIsCounting = false;
  double mEnd = 0;
  int mRemaining = 0;
  Action<> mOnEnd;
};

}  // namespace pomble
