#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// What the smith and the shaman share as figures in the lobby's world. The descendant "trnFigure" is what moves, and
/// "puppet" below it is animated.
class LobbyFigure : public Component {
 public:
  Ref<Node> trnFigure;

 protected:
  void Bind(Binder& bind) override { BIND(trnFigure, puppet); }
  void Walk(float fromX, float toX, float seconds, std::string_view walking, std::string_view arrived);
  void Squash(Vec2 scale);
  void Release();

  Ref<Animator> puppet;

 private:
  Tween mSquash;
};

}  // namespace pomble
