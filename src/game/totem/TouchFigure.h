#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// A character in a dialog who ducks and holds still under a finger. Its node has the character base's Animator, and
/// the descendant "puppet" the character's own.
class TouchFigure : public Component, public PressHandler {
 public:
  Action<> onPress;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override { puppet->speed = 1; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

  Ref<Animator> characterBaseAnim, puppet;
};

}  // namespace pomble
