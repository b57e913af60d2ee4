/*
 * Fires one of three screen effects, a camera shake, a time-scale change or a tinted blur, with
 * the slider values read at that moment. Each button stores its effect in `type` and then runs
 * Test, so Space replays the stored one, which is a shake by default.
 */
#include "game/devtools/KestinWorkManager.h"

#include "game/core/CameraController.h"
#include "game/core/TimeScaleManager.h"
#include "game/devtools/DeveloperSlider.h"

namespace pomble {

POMBLE_COMPONENT(KestinWorkManager);

void KestinWorkManager::Bind(Binder& bind) {
  BIND(cam, blur, duration, power, direction, speed, startScale, waitTime, fadeTime, blurPower, blurFadeTime);
  BIND_ATTRS(color);
  for (const auto& [button, effect] : {std::pair{"btnShake", KestinWorkEffectType::Shake},
                                       {"btnSlow", KestinWorkEffectType::Slow},
                                       {"btnBlur", KestinWorkEffectType::Blur}}) {
    bind.Click(button, Guarded([this, effect] {
                 type = effect;
                 Test();
               }));
  }
}

void KestinWorkManager::OnCreate() {
  instance = this;
  TimeScaleManager::ResetTimeScale();
}

void KestinWorkManager::Update() {
  if (Input::WasKeyPressed(Key::Space)) Test();
}

void KestinWorkManager::Test() {
  switch (type) {
    case KestinWorkEffectType::Shake:
      return Shake();
    case KestinWorkEffectType::Slow:
      return Slow();
    case KestinWorkEffectType::Blur:
      return Blur();
  }
}

void KestinWorkManager::Shake() {
  cam->Shake(duration->value(), power->value(), Direction(direction->value()), speed->value());
}

void KestinWorkManager::Slow() {
  TimeScaleManager::instance->ChangeScaleImpact(startScale->value(), waitTime->value(), fadeTime->value());
}

void KestinWorkManager::Blur() {
  // Tweens left from an earlier press would go on writing the tint and the radius against the new
  // ones.
  Tween::KillAll(blur);
  blur->SetActive(true);
  Tween::Tint(blur, color, duration->value());
  // Growth starts from the radius the blur has now. Reading x alone is enough, since the callback
  // writes both axes alike.
  Tween::Value(blur, blur->radius.x, blurPower->value(), blurFadeTime->value(),
               [this](float size) { blur->radius = {size, size}; });
}

}  // namespace pomble
