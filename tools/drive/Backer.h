#pragma once

#include <optional>

#include "drive/Session.h"

namespace pomble {
class ItemIngameSlot;
}

namespace pomble::drive {

/// The player's hand in a battle: it drags miracles from the bar into the arena.
class Backer {
 public:
  enum class Style {
    /// Only watches.
    Idle,
    /// Drops whatever is ready, anywhere.
    Careless,
    /// Waits for a miracle's moment, and aims it.
    Careful,
  };

  Backer(Session& session, Style style, uint32_t seed) : mSession(session), mStyle(style), mRandom(seed) {}

  /// Looks at the running round, uses at most one miracle, and lets a human's reaction time pass.
  void Act();

 private:
  /// The world's x at which to drop the slot's miracle, if now is the time.
  std::optional<float> Aim(const ItemIngameSlot& slot);

  Session& mSession;
  Style mStyle;
  RandomSource mRandom;
};

}  // namespace pomble::drive
