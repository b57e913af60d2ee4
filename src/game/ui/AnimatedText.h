#pragma once

#include <string>

#include "engine/Prelude.h"

namespace pomble {

/// Makes the Text on its node pop when it changes. Attributes: `animationInitScale`, `duration`, `ease`.
class AnimatedText : public Component {
 public:
  void SetText(std::string text, bool alwaysShowAnimation = false);
  void SetTextWithoutAnim(std::string text) { mText->SetText(std::move(text)); }
  /// Shows a random number, to try the effect out.
  void Test();

 private:
  void Bind(Binder& bind) override;

  Ref<Text> mText;
  Vec2 mInitScale;
  float mAnimationInitScale = 1.5f;
  float mDuration = 0.25f;
  Ease mEase = Ease::OutBack;
};

}  // namespace pomble
