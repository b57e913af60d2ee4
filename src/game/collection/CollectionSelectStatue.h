#pragma once

#include "engine/Prelude.h"

namespace pomble {

class CameraShaker;

/// A stone door in two halves, which rumbles as they slide apart.
///
/// Attributes: `statueOpenXAmount` (how far each half goes), `openAnimDuration`.
class CollectionSelectStatue : public Component {
 public:
  void ShowOpenAnimation(Action<> onComplete);
  void ShowCloseAnimation();
  void ForceClose();

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override { StopTweens(); }
  Tween Slide(float gap, float volume, float shakeTime);
  void StopTweens();

  Ref<Node> leftStatue, rightStatue;
  Ref<CameraShaker> shaker;
  float mStatueOpenXAmount = 150;
  float mOpenAnimDuration = 0.6f;
};

}  // namespace pomble
