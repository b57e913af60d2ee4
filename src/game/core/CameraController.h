#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// Drives the Camera on its node: a base position, a shake on top of that, and a zoom.
/// In a layout: `<Camera with="CameraController"/>`.
class CameraController : public Component {
 public:
  static inline Ref<CameraController> instance;

  Vec2 camPos() const { return mCamPos; }
  void SetCamPos(Vec2 pos);
  /// Added to the default half height of the view, so a negative size moves closer.
  float camSize() const { return mCamSize; }
  void SetCamSize(float size);
  /// Half the height of a view that is 16 units wide.
  static float defaultCamSize();

  /// Swings along `dir` for `time` real seconds, a quarter turn times `speed` and the time scale each frame. Nothing
  /// interrupts a forced shake.
  void Shake(float time, float power, Vec2 dir, float speed, bool force = false);
  void Zoom(float size, float duration);

  Ref<Camera> mainCamera;

 private:
  void Bind(Binder& bind) override { bind.Self(mainCamera); }
  void OnCreate() override;
  Routine CoShake(float time, float power, Vec2 dir, float speed);
  Routine CoZoom(float size, float duration);
  void Place() { node().SetPosition(mCamPos + mShakeVector); }
  void ApplySize();

  Vec2 mCamPos;
  Vec2 mShakeVector;
  float mCamSize = 0;
  bool mIsForce = false;
  RoutineHandle mShake;
  RoutineHandle mZoom;
};

}  // namespace pomble
