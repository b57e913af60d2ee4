/*
 * Fits the camera to the window and runs shakes and zooms as routines, frame by frame. A new zoom
 * replaces the last one, and so does a new shake, unless a forced one is still running.
 */
#include "game/core/CameraController.h"

namespace pomble {
namespace {

constexpr float kHalfViewWidth = 8;
constexpr float kUnitsPerPower = 0.05f;

}  // namespace

POMBLE_COMPONENT(CameraController);

void CameraController::OnCreate() {
  instance = this;
  ApplySize();
  Screen::onResize.Add({this, &CameraController::ApplySize});
}

// Keeps the view 16 units wide: a window of 1600 by 900 gives 900 / 1600 * 8 = 4.5, half the
// view's height.
float CameraController::defaultCamSize() { return Screen::windowSize().y / Screen::windowSize().x * kHalfViewWidth; }

void CameraController::ApplySize() { mainCamera->SetOrthographicSize(defaultCamSize() + mCamSize); }

void CameraController::SetCamPos(Vec2 pos) {
  if (mCamPos == pos) return;
  mCamPos = pos;
  Place();
}

void CameraController::SetCamSize(float size) {
  if (mCamSize == size) return;
  mCamSize = size;
  ApplySize();
}

void CameraController::Shake(float time, float power, Vec2 dir, float speed, bool force) {
  if (mIsForce && mShake.isRunning()) return;
  mShake.Stop();
  mIsForce = force;
  mShake = StartRoutine(CoShake(time, power, dir, speed));
}

Routine CameraController::CoShake(float time, float power, Vec2 dir, float speed) {
  float angle = 0;
  float strength = power;
  // Unscaled time ends the shake even while the game is paused, though the swing itself follows
  // the time scale.
  for (float left = time; left > 0; left -= Time::unscaledDelta()) {
    // Fades twice, through left / time and through strength: halfway, about a quarter of the power
    // remains.
    mShakeVector = dir * std::sin(angle) * strength * (left / time) * kUnitsPerPower;
    angle += Time::scale() * (kPi / 2) * speed;
    Place();
    strength = Lerp(0.0f, power, left / time);
    co_await NextFrame();
  }
  mShakeVector = {};
  Place();
}

void CameraController::Zoom(float size, float duration) {
  mZoom.Stop();
  mZoom = StartRoutine(CoZoom(size, duration));
}

Routine CameraController::CoZoom(float size, float duration) {
  const float from = mCamSize;
  for (float elapsed = 0; elapsed < duration; elapsed += Time::delta()) {
    SetCamSize(Lerp(from, size, elapsed / duration));
    co_await NextFrame();
  }
  // Lands exactly on the target, and at once if the duration is 0.
  SetCamSize(size);
}

}  // namespace pomble
