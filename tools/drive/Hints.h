#pragma once

#include <optional>

#include "drive/Session.h"

/// What the tutorial's overlay asks of the player, read from the screen alone. Points are in screen units.
namespace pomble::drive {

struct Hint {
  bool isDrag() const { return from != to; }

  Vec2 from, to;
};

bool IsTalking();
/// The clear part of a dimmed screen.
std::optional<Rect> FindHole();
/// Whether a hand or a hole is up, with no talk or blocker in the way.
bool HasHint();
/// Watches the hint long enough to tell a hand that points from one that drags. Empty if it goes away meanwhile.
std::optional<Hint> WatchHint(Session& session);
void Obey(Session& session, const Hint& hint);

}  // namespace pomble::drive
