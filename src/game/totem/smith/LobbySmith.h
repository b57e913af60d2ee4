#pragma once

#include "game/totem/LobbyFigure.h"

namespace pomble {

/// The smith beside his stump in the lobby's world, and the sculpture on it.
class LobbySmith : public LobbyFigure {
 public:
  /// Walks in from the right.
  void Appear();
  void StartWork();
  /// Cheers, if he was at work.
  void EndWork();
  /// Exactly 0 clears the stump.
  void SetSculptrueState(float progress);
  void PressSmith() { Squash({1.2f, 0.95f}); }
  void ReleaseSmith() { Release(); }

 private:
  void Bind(Binder& bind) override;
  Routine CoWork();
  void OnHitEvent();

  Ref<Node> trnStump;
  Ref<SpriteRenderer> sculptureRenderer;
  RoutineHandle workLoop;
};

}  // namespace pomble
