#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// Something in flight that fighters can see coming. It lists itself in `IngameEnv::projectileList` while it flies.
class IProjectile : public Component {
 public:
  /// Its x in the world.
  virtual float GetPos() const = 0;
  /// Takes it out of the fight at once.
  virtual void Out() = 0;
};

}  // namespace pomble
