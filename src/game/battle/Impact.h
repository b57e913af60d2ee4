#pragma once

#include "game/core/CameraController.h"
#include "game/core/TimeScaleManager.h"

namespace pomble {

/// How hard something hits: a moment of slow motion and a shake of the camera.
struct Impact {
  float timeScale = 1;
  /// Real seconds at that scale, and then back to full speed.
  float hold = 0;
  float fade = 0;
  /// Otherwise its times are blended with the last impact's, so that a flurry does not stutter.
  bool isReplace = true;
  float shakeTime = 0;
  float shakePower = 0;
  Vec2 shakeDirection{0, 1};

  void Play() const {
    constexpr float kShakeSpeed = 6;
    TimeScaleManager::instance->ChangeScaleImpact(timeScale, hold, fade, isReplace);
    if (shakeTime > 0) CameraController::instance->Shake(shakeTime, shakePower, shakeDirection, kShakeSpeed);
  }
};

}  // namespace pomble
