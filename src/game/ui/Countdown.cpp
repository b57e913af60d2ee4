/*
 * Turns a deadline on the steady clock into a label of whole seconds. Start fixes the deadline,
 * Update compares it with the clock, and Tick writes the label, tells the listener and ends the
 * count at zero.
 */
#include "game/ui/Countdown.h"

#include <algorithm>

namespace pomble {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

}  // namespace

POMBLE_COMPONENT(Countdown);

std::string FormatClock(int seconds) { return Format("{0:D2}:{1}", seconds / kHour, FormatMinutes(seconds)); }

std::string FormatMinutes(int seconds) { return Format("{0:D2}:{1:D2}", seconds % kHour / kMinute, seconds % kMinute); }

void Countdown::Bind(Binder& bind) {
  bind.Self(mText);
  BIND_ATTRS(mHours);
}

void Countdown::Start(int seconds, Action<> onEnd) {
  mIsCounting = true;
  mEnd = Clock::Steady() + seconds;
  mOnEnd = std::move(onEnd);
  Tick(seconds);
}

void Countdown::Update() {
  if (!mIsCounting) return;
  // Rounding up shows 4.2 seconds as 5, so 0 appears only once the deadline is reached.
  const int remaining = static_cast<int>(std::ceil(mEnd - Clock::Steady()));
  if (remaining < mRemaining) Tick(remaining);
}

void Countdown::Tick(int remaining) {
  mRemaining = std::max(0, remaining);
  mText->SetText(mHours ? FormatClock(mRemaining) : FormatMinutes(mRemaining));
  onTick(mRemaining);
  if (mRemaining > 0) return;
  // Cleared before the callback, so that a Start made there keeps counting.
  mIsCounting = false;
  mOnEnd();
}

}  // namespace pomble
