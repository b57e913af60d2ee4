#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// What the two ready-go screens share: swords spin in and clash, and a pulsing text invites the tap that starts the
/// battle. A tap before the clash skips to it. Attribute: `duration`, of each beat.
class ReadyGoOverlay : public Component {
 public:
  virtual void StartEffect();
  void OnClickStart();

 protected:
  void Bind(Binder& bind) override;

  Ref<Node> rtSwordLeft, rtSwordRight;
  Ref<Text> txtStart;

 private:
  virtual void OnClash() {}
  /// The end picture has been reached, by playing or by skipping.
  virtual void OnSettled(bool isSkipped) = 0;

  Routine CoStartEffect();
  void ThrowSword(const Ref<Node>& sword, float side);
  void Clash();
  void Skip();
  void KillTweens();
  void PulseStartText();

  Ref<Image> imgLightBack, imgLightFront;
  Ref<Particles> clashSparks;
  Vec2 centorPos{0, -60};
  float mDuration = 0.3f;
  RoutineHandle startEffect;
  bool mHasClashed = false;
};

}  // namespace pomble
