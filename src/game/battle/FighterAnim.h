#pragma once

#include "engine/Prelude.h"
#include "model/Enums.h"

namespace pomble {

class UnitFighter;

/// Plays a fighter's motions, and tells its record when one reaches a striking frame.
class FighterAnim : public Component {
 public:
  /// A `normalizedTime` above 0 starts the motion that far in; a `replaceSpeed` above 0 replaces its own speed.
  void ChangeMotion(UnitMotion motion, float normalizedTime = 0, float replaceSpeed = 0);
  /// Whether the animator is in that motion now, which a clip may have moved on to by itself.
  bool IsPlaying(UnitMotion motion) const;
  void OnAttackEvent();

  Ref<UnitFighter> unit;
  Ref<Animator> anim;
  /// The motion last asked for.
  UnitMotion curMotion = UnitMotion::Idle;

 private:
  void Bind(Binder& bind) override;
  void OnAnimationEvent(std::string_view name, std::string_view arg) override;
  float SpeedOf(UnitMotion motion) const;
};

}  // namespace pomble
