/*
 * Runs the ready-go sequence as a timed routine and turns taps into either a skip or the start of
 * the battle. StartEffect resets the state and launches CoStartEffect, which throws the swords,
 * lets them clash and then settles. mHasClashed decides what a tap means, and both Clash and Skip
 * set it. Either route ends in the same sword pose with a pulsing text and reports through
 * OnSettled.
 */
#include "game/arena/ReadyGoOverlay.h"

#include "game/arena/HudMotion.h"
#include "game/battle/SceneIngame.h"

namespace pomble {
namespace {

constexpr float kLeft = -1;
constexpr float kRight = 1;
constexpr float kOffscreenX = 1000;
constexpr float kMeetingX = 30;
/// Three turns, but for the last degrees, which follow the clash.
constexpr float kSpin = 1077;
// 1077 and 3 make 1080, three whole turns, so a played sword ends at the same angle as the
// rotation of 0 that Skip sets.
constexpr float kLastDegrees = 3;

}  // namespace

void ReadyGoOverlay::Bind(Binder& bind) {
  BIND(rtSwordLeft, rtSwordRight, txtStart, imgLightBack, imgLightFront, clashSparks);
  BIND_ATTRS(mDuration);
  bind.Click("btnStart", {this, &ReadyGoOverlay::OnClickStart});
}

void ReadyGoOverlay::StartEffect() {
  SetActive(true);
  startEffect.Stop();
  mHasClashed = false;
  startEffect = StartRoutine(CoStartEffect());
}

void ReadyGoOverlay::OnClickStart() {
  if (!mHasClashed) return Skip();
  SetActive(false);
  SceneIngame::instance->StartBattle();
}

Routine ReadyGoOverlay::CoStartEffect() {
  KillTweens();
  for (const auto& [sword, side] : {std::pair{rtSwordLeft, kLeft}, {rtSwordRight, kRight}}) {
    sword->SetAnchoredPosition({side * kOffscreenX, centorPos.y});
    sword->SetLocalRotation(0);
  }
  txtStart->node().SetScale(1);
  txtStart->SetAlpha(0);
  co_await Seconds(mDuration);

  ThrowSword(rtSwordLeft, kLeft);
  ThrowSword(rtSwordRight, kRight);
  // The throw sound comes at 80% of the flight. With a duration of 0.3, the swords leave at 0.3
  // seconds, clash at 0.6 and settle at 0.9.
  co_await Seconds(mDuration * 0.8f);
  PlaySound(SFXType::ItemThrow2);
  co_await Seconds(mDuration * 0.2f);

  Clash();
  co_await Seconds(mDuration);

  OnSettled(false);
  for (const auto& light : {imgLightBack, imgLightFront})
    Tween::Fade(light, 0, mDuration).OnComplete(Deactivate(light));
  Tween::Fade(txtStart, 1, mDuration);
  PulseStartText();
}

void ReadyGoOverlay::ThrowSword(const Ref<Node>& sword, float side) {
  Tween::AnchorPos(sword, {side * kMeetingX, centorPos.y}, mDuration).SetEase(Ease::InCubic);
  Tween::RotateBy(sword, side * kSpin, mDuration).SetEase(Ease::InSine);
}

void ReadyGoOverlay::Clash() {
  mHasClashed = true;
  clashSparks->Play();
  PlaySound(SFXType::WeaponHit);
  OnClash();
  for (const auto& [light, scale] : {std::pair{imgLightBack, Vec2{1.2f, 0.6f}}, {imgLightFront, Vec2{0.6f, 1.2f}}}) {
    light->SetActive(true);
    light->node().SetScale(1);
    light->SetAlpha(1);
    Tween::Fade(light, 0.5f, mDuration);
    Tween::Scale(light, scale, mDuration).SetEase(Ease::InOutSine);
  }
  for (const auto& [sword, side] : {std::pair{rtSwordLeft, kLeft}, {rtSwordRight, kRight}}) {
    // The flight tweens may still have a frame to go. RotateBy is relative, so they must finish
    // their 1077 degrees before the last 3 are added.
    Tween::CompleteAll(sword);
    Tween::AnchorPos(sword, centorPos, mDuration).SetEase(Ease::OutSine);
    Tween::RotateBy(sword, side * kLastDegrees, mDuration).SetEase(Ease::OutSine);
  }
}

void ReadyGoOverlay::Skip() {
  // The routine stops before the tweens are killed, or it could go on to start new ones. OnClash
  // is not called on this path.
  startEffect.Stop();
  mHasClashed = true;
  KillTweens();
  for (const auto& sword : {rtSwordLeft, rtSwordRight}) {
    sword->SetAnchoredPosition(centorPos);
    sword->SetLocalRotation(0);
  }
  txtStart->node().SetScale(1);
  txtStart->SetAlpha(1);
  PulseStartText();
  PlaySound(SFXType::WeaponHit);
  OnSettled(true);
}

void ReadyGoOverlay::KillTweens() {
  Tween::KillAll(rtSwordLeft);
  Tween::KillAll(rtSwordRight);
  for (const auto& graphic : std::initializer_list<Ref<Graphic>>{txtStart, imgLightBack, imgLightFront}) {
    // These graphics are both faded and scaled, so tweens are killed on the graphic and on its
    // node. This is also what ends the endless text pulse.
    Tween::KillAll(graphic);
    Tween::KillAll(graphic->node());
  }
}

void ReadyGoOverlay::PulseStartText() {
  Tween::Scale(txtStart, 1.15f, 0.8f).SetEase(Ease::InOutCubic).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

}  // namespace pomble
