/*
 * Animates a bar made of two images. On a rise the back image jumps to the value and the front one
 * follows, and on a fall the front jumps and the back follows. A new value stops the running
 * routine and goes on from the fills as they stand.
 */
#include "game/devtools/UIGuage.h"

namespace pomble {
namespace {

constexpr float kCatchUpRate = 5;
constexpr float kSmallestStep = 0.005f;

}  // namespace

POMBLE_COMPONENT(UIGuage);

void UIGuage::UpdateInfo(float value) {
  delayAmount.Stop();
  delayAmount = StartRoutine(CoFill(value));
}

Routine UIGuage::CoFill(float targetAmount) {
  const bool isRising = targetAmount > fillImage->fillAmount;
  const float direction = isRising ? 1 : -1;
  const Ref<Image> follower = isRising ? fillImage : fillImageBack;
  (isRising ? fillImageBack : fillImage)->fillAmount = targetAmount;
  // The factor `direction` lets one test serve both ways. The loop ends once the follower reaches
  // or passes the target, and the line after it removes any overshoot.
  while ((targetAmount - follower->fillAmount) * direction > 0) {
    const float gap = std::abs(targetAmount - follower->fillAmount);
    // The step shrinks with the gap: a gap of 0.4 at 0.02 seconds a frame moves 0.04. The lower
    // limit makes sure that the follower arrives instead of creeping ever closer.
    follower->fillAmount += direction * Clamp(gap * Time::delta() * kCatchUpRate, kSmallestStep, 1.0f);
    co_await NextFrame();
  }
  follower->fillAmount = targetAmount;
}

}  // namespace pomble
