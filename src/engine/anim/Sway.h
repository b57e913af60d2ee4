#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace pomble {

/// Keeps scenery and ornaments moving with no code and no clip. It owns whichever of its node's position, angle and
/// scale it changes.
///
/// Attributes: `move` ("x y"), `turn` (degrees) and `grow` ("x y", fractions) swing to either side once a `period`
/// (seconds), starting at `phase` (0..1, random if absent). `spin` turns steadily, in degrees a second. `drift` moves
/// along x, in units a second, wrapping within `wrap` ("min max"). `unscaled` ignores the time scale.
class Sway : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void Update() override;

  Vec2 mMove;
  float mTurn = 0;
  Vec2 mGrow;
  float mPeriod = 2;
  float mPhase = -1;
  float mSpin = 0;
  float mDrift = 0;
  Vec2 mWrap{-12, 12};
  bool mUnscaled = false;

  Vec2 mRestPosition;
  float mRestAngle = 0;
  Vec2 mRestScale;
};

}  // namespace pomble
