#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "model/Enums.h"

namespace pomble {

/// A pomble who runs to the coin box, throws a coin into it and runs home. Attribute: `bodies`, its possible looks.
class LobbyFollower : public Component {
 public:
  /// In its parent's space.
  void StartOffering(Vec2 startPos, Vec2 endPos, Vec2 targetPos);

  Action<LobbyFollower&> returnAction;
  Action<LobbyFollower&, RewardType> offeringAction;
  Ref<SpriteRenderer> coinRenderer;

 private:
  void Bind(Binder& bind) override;
  void OnAnimationEvent(std::string_view name, std::string_view arg) override;
  Routine CoRun(float homeX, float targetX);

  Ref<Animator> anim;
  Ref<SpriteRenderer> body;
  std::vector<Sprite> bodies;
  RoutineHandle mRun;
};

/// A follower's coin in the air.
class LobbyFollowerCoin : public Component {
 public:
  void ThrowCoin(Vec2 startPos, Vec2 endPos, RewardType type);

  Action<LobbyFollowerCoin&> returnAction;

 private:
  void Bind(Binder& bind) override { bind.Self(spriteRenderer); }
  void Land();

  Ref<SpriteRenderer> spriteRenderer;
};

/// Turns a figure towards `targetX` and moves it there, until it is `stopShort` away.
Routine RunTo(Ref<Node> figure, float targetX, float stopShort, float speed);

}  // namespace pomble
