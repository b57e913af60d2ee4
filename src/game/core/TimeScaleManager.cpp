/*
 * Multiplies three shared factors into the engine's time scale and runs hit-stops as routines. The
 * factors are static, so they outlast the component and its scene until they are set again. Pause
 * and ChangeScaleImpact stop the running routine before they set a new scale.
 */
#include "game/core/TimeScaleManager.h"

#include <algorithm>

namespace pomble {
namespace {

/// The hold is counted in scaled time, so at a standstill it would never end.
constexpr float kMinImpactScale = 0.05f;

}  // namespace

POMBLE_COMPONENT(TimeScaleManager);

void TimeScaleManager::SetFactor(float& factor, float value) {
  if (factor == value) return;
  factor = value;
  Time::SetScale(mTimeScale * mSubTimeScale * mItemTimeScale);
}

void TimeScaleManager::ResetTimeScale() {
  mTimeScale = mSubTimeScale = mItemTimeScale = 1;
  Time::SetScale(1);
}

// Whole steps are counted, so the wait rounds up: 0.05 seconds at a step of 0.02 takes three
// steps.
Routine TimeScaleManager::YieldSec(float sec) {
  float counted = 0;
  while (counted < sec) {
    co_await NextStep();
    if (!isStopGround) counted += Time::fixedDelta();
  }
}

void TimeScaleManager::Pause() {
  // A hit-stop left running would set the scale again and end the pause.
  StopAllRoutines();
  SetTimeScale(0);
}

void TimeScaleManager::Resume() { SetTimeScale(1); }

void TimeScaleManager::ChangeScaleImpact(float startScale, float waitTime, float fadeTime, bool isReplace) {
  // A weaker hit-stop never interrupts a stronger slowdown: at 0.1 a request for 0.3 is ignored.
  // During a pause the factor is 0, so every positive request is ignored.
  if (mTimeScale < startScale || (isFightOver && isFightOver())) return;
  StopAllRoutines();
  if (!isReplace) {
    waitTime = (mCachedWaitTime + waitTime) / 2;
    // CoImpact counts mCachedFadeTime down, so the average uses what remains in it, not the full
    // earlier fade.
    fadeTime = (mCachedFadeTime + fadeTime) / 2;
  }
  StartRoutine(CoImpact(std::max(startScale, kMinImpactScale), waitTime, fadeTime));
}

Routine TimeScaleManager::CoImpact(float startScale, float waitTime, float fadeTime) {
  const float before = mTimeScale;
  SetTimeScale(startScale);
  mCachedWaitTime = waitTime;
  // The wait runs in scaled time, hence the product: 0.2 real seconds at scale 0.05 are 0.01
  // scaled seconds, if the other two factors are 1.
  co_await Seconds(waitTime * startScale);
  // The ratio falls from 1 to 0, moving the scale from startScale towards its earlier value. A
  // fadeTime of 0 skips the loop and its division.
  for (mCachedFadeTime = fadeTime; mCachedFadeTime > 0; mCachedFadeTime -= Time::unscaledDelta()) {
    SetTimeScale(Lerp(before, startScale, mCachedFadeTime / fadeTime));
    co_await NextFrame();
  }
  SetTimeScale(1);
}

}  // namespace pomble
