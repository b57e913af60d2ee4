#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The gate to the Guardian League, in the lobby's world. Its braziers flare up under a finger.
class LobbyPvP : public Component {
 public:
  Node& DoorTransform() const { return *mDoorTransform; }
  void SetAsBlocked() { mFireObject->SetActive(false); }
  void SetAsOpen();
  void OpenAnim();
  /// Lights the strong fire for good.
  void ShowAppearEffect();

  void OnPress();
  void OnRelease();

 private:
  void Bind(Binder& bind) override;
  void SetFire(bool isStrong);

  Ref<Node> mDoorTransform, mFireObject;
  std::vector<Ref<Particles>> mNormalParticle, mMaxParticle, mExplosionParticle;
  Ref<Animator> anim;
  bool mAppearEffectPlayed = false;
};

}  // namespace pomble
