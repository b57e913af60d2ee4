#pragma once

#include "engine/Prelude.h"

namespace pomble {

class CameraController;
class DeveloperSlider;

enum class KestinWorkEffectType { Shake, Slow, Blur };

/// Tries the battle's three screen effects with values from sliders. Space repeats the last one.
///
/// Attribute: `color`, the tint that the blur goes to.
class KestinWorkManager : public Component {
 public:
  static inline Ref<KestinWorkManager> instance;

  void Test();

  KestinWorkEffectType type = KestinWorkEffectType::Shake;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void Update() override;
  void Shake();
  void Slow();
  void Blur();

  Ref<CameraController> cam;
  Ref<pomble::Blur> blur;
  Color color;
  /// The direction is an angle in degrees.
  Ref<DeveloperSlider> duration, power, direction, speed;
  Ref<DeveloperSlider> startScale, waitTime, fadeTime;
  Ref<DeveloperSlider> blurPower, blurFadeTime;
};

}  // namespace pomble
