#pragma once

#include <vector>

#include "game/core/VestaObjectPool.h"
#include "game/lobby/LobbyFollower.h"

namespace pomble {

/// Sends followers to the coin box, from either side in turn. They are only a show: the box fills by the clock.
class LobbyFollowerGroup : public Component {
 public:
  /// Raised as a coin lands.
  static inline Action<> OnCoinEvent;

  /// The seconds from one follower to the next, for a player who has that many.
  static float IntervalFor(int followers);
  void ShowFollower();

 private:
  void Bind(Binder& bind) override { BIND(follower, followerCoin, coinBox); }
  void OnCreate() override;
  void OnEnable() override;
  Routine CoSendFollowers(float interval);
  void OfferingResource(LobbyFollower& item, RewardType type);
  void OutFollower(LobbyFollower& item);
  void OutCoin(LobbyFollowerCoin& item);

  Ref<LobbyFollower> follower;
  Ref<LobbyFollowerCoin> followerCoin;
  Ref<Node> coinBox;

  VestaObjectPool<LobbyFollower> mFollowerPool;
  VestaObjectPool<LobbyFollowerCoin> mFollowerCoinPool;
  std::vector<Ref<LobbyFollower>> mActiveFollowers;
  int mOrder = 0;
};

}  // namespace pomble
