#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace pomble {

/// The layered landscape behind the title, and the way through it into the lobby.
class TitleBackground : public Component {
 public:
  void EnterLobby() { StartRoutine(ProcessEnterLobby()); }

 private:
  void Bind(Binder& bind) override;
  Routine ProcessEnterLobby();
  Routine CoFirstRunIntro();
  void PushIn();
  void Approach(float viewShare, float seconds, Ease woodsEase);
  void RaiseLayers(float share, float seconds, Ease ease);

  /// The farthest first.
  std::vector<Ref<Node>> trnBackgrounds;
  Ref<Node> trnFrontWoodsGroup, trnFrontWoodsLeft, trnFrontWoodsRight;
  /// The story picture that a new player sees on the way.
  Ref<Node> goIntro;
};

}  // namespace pomble
