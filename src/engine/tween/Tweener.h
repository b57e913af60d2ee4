#pragma once

#include "engine/tween/Tween.h"

namespace pomble {

/// Moves all tweens. Only the engine uses it.
class Tweener {
 public:
  /// Sets the value for an eased progress.
  using Apply = std::function<void(float)>;

  /// `begin` runs when the tween first moves.
  static Tween Start(Ref<Object> target, float seconds, std::function<Apply()> begin);
  static void Update();
  static void Reset();
};

}  // namespace pomble
