/*
 * Computes each pose from a stored resting pose plus a sine offset, never from the node's last
 * pose, so the swing does not add up over time.
 */
#include "engine/anim/Sway.h"

#include "engine/layout/Binder.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

namespace pomble {

POMBLE_COMPONENT(Sway);

void Sway::Bind(Binder& bind) {
  BIND_ATTRS(mMove, mTurn, mGrow, mPeriod, mPhase, mSpin, mDrift, mWrap, mUnscaled);
  if (mPeriod <= 0) bind.Fail("period must be above 0");
}

void Sway::OnCreate() {
  mRestPosition = node().anchoredPosition();
  mRestAngle = node().localRotation();
  mRestScale = node().scale();
  if (mPhase < 0) mPhase = Random::visual().Value();
}

void Sway::Update() {
  const float seconds = mUnscaled ? Time::unscaledDelta() : Time::delta();
  // With a period of 2, half a second adds 0.25, which takes the sine from 0 to its peak.
  mPhase = std::fmod(mPhase + seconds / mPeriod, 1.0f);
  mRestAngle = std::fmod(mRestAngle + mSpin * seconds, 360.0f);
  if (mDrift != 0) {
    mRestPosition.x += mDrift * seconds;
    // Subtracting the span keeps the overshoot: within -12 to 12, 12.1 becomes -11.9.
    if (mDrift > 0 && mRestPosition.x > mWrap.y) mRestPosition.x -= mWrap.y - mWrap.x;
    if (mDrift < 0 && mRestPosition.x < mWrap.x) mRestPosition.x += mWrap.y - mWrap.x;
  }

  const float swing = std::sin(mPhase * 2 * kPi);
  // Writes only what an attribute moves, leaving the rest to others.
  if (mMove != Vec2{} || mDrift != 0) node().SetAnchoredPosition(mRestPosition + mMove * swing);
  if (mTurn != 0 || mSpin != 0) node().SetLocalRotation(mRestAngle + mTurn * swing);
  if (mGrow != Vec2{}) node().SetScale(mRestScale + mRestScale * mGrow * swing);
}

}  // namespace pomble
