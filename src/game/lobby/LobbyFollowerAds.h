#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The pomble who comes to beg the player to watch an ad. It walks in from where its layout puts it.
class LobbyFollowerAds : public Component {
 public:
  /// Goes on from the last point of its walk in, so once it has arrived it appears in place.
  void StartOffering();
  void ReturnHome();

  /// True as it begins its plea, false when it is sent home.
  Action<bool> OnOfferingEvent;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override { Resume(); }
  void Resume();
  Routine CoOffer();
  Routine CoWalkHome();

  Ref<Animator> anim;
  Ref<Node> trnTarget;
  float mHomeX = 0;
  /// Where it stood when it was sent home.
  float mCurX = 0;
  bool mIsOffering = false;
  bool mIsIdle = false;
};

}  // namespace pomble
