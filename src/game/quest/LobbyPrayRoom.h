#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The door in the lobby that leads to the quests. It is barred until the quest lesson blasts it open.
class LobbyPrayRoom : public Component {
 public:
  void SetAsBlocked();
  /// Also shows the badge if a reward waits inside.
  void SetAsOpen();
  /// Blasts the barrier away; the room is open some three seconds later.
  void OpenPrayRoom();
  /// Raises the fire for good, as the player walks in.
  void ShowAppearEffect();
  void SetRewardNoti(bool bActive);
  void OnTouchDown();
  void OnTouchUp();
  /// The middle of the doorway.
  Node& DoorTransform() const { return *door; }

 private:
  void Bind(Binder& bind) override;
  void Flare();
  Routine CoOpen();

  std::vector<Ref<Particles>> normalParticles, maxParticles, explosionParticles;
  Ref<Node> door, blockObject, fireObject, doorBlast, rewardBadge, badgeLight;
  bool mAppearEffectPlayed = false;
};

}  // namespace pomble
