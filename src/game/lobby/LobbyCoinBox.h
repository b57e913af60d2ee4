#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace pomble {

/// The box into which the followers throw their coins. Attribute: `coinPileSprites`, from the fewest coins up.
class LobbyCoinBox : public Component {
 public:
  /// The coins that the box would hold by now if it had no limit, and that limit.
  static int earnedCoins();
  static int capacity();
  /// Whether there is a next box and the player has the materials for it, whatever the level it asks for.
  static bool isUpgradable();

  /// Takes the looks of the player's box.
  void UpdateInfo();
  /// `progress` is the share that is filled, and may be over 1.
  void SetCoinPile(float progress);
  void PressCoinbox();
  void ReleaseCoinbox();
  /// How far above its foot the balloon goes.
  float coinBoxHeight() const;

 private:
  void Bind(Binder& bind) override;
  void Wobble(Vec2 squash, float seconds);

  static constexpr float kSmallestSize = 0.75f;

  Ref<SpriteRenderer> bodyRenderer, coinRenderer;
  Ref<Node> objDropCoin;
  std::vector<Sprite> coinPileSprites;
  float mBaseSize = kSmallestSize;
  bool mIsPress = false;
};

}  // namespace pomble
