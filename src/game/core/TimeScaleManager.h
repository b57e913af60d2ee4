#pragma once

#include <functional>

#include "engine/Prelude.h"

namespace pomble {

/// Owns the speed of the game's clock, which is the product of three factors so that each reason to slow down keeps its
/// own value. The component lives in the battle scene and plays its hit-stops.
class TimeScaleManager : public Component {
 public:
  static inline Ref<TimeScaleManager> instance;
  /// The world freeze: while it is set, YieldSec and the battle's fixed-step loops stand still.
  static inline bool isStopGround = false;

  /// Pauses and hit-stops.
  static float TimeScale() { return mTimeScale; }
  static void SetTimeScale(float scale) { SetFactor(mTimeScale, scale); }
  /// The developers' speed control.
  static float SubTimeScale() { return mSubTimeScale; }
  static void SetSubTimeScale(float scale) { SetFactor(mSubTimeScale, scale); }
  /// Slow motion while a miracle is aimed.
  static float ItemTimeScale() { return mItemTimeScale; }
  static void SetItemTimeScale(float scale) { SetFactor(mItemTimeScale, scale); }
  static void ResetTimeScale();

  /// Waits that long in physics steps, not counting those of a world freeze.
  static Routine YieldSec(float sec);

  void Pause();
  void Resume();
  /// A hit-stop: drops to `startScale`, holds for `waitTime` real seconds and returns over `fadeTime`. Unless it
  /// replaces the last one, its times are averaged with that one's.
  void ChangeScaleImpact(float startScale, float waitTime, float fadeTime, bool isReplace = true);

  /// Set by the battle; a fight that is over has no more hit-stops.
  std::function<bool()> isFightOver;

 private:
  static void SetFactor(float& factor, float value);

  void OnCreate() override { instance = this; }
  Routine CoImpact(float startScale, float waitTime, float fadeTime);

  static inline float mTimeScale = 1;
  static inline float mSubTimeScale = 1;
  static inline float mItemTimeScale = 1;

  float mCachedWaitTime = 0;
  float mCachedFadeTime = 0;
};

}  // namespace pomble
