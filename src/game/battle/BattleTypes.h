#pragma once

namespace pomble {

/// The state of the fight.
enum class GameState { None, Ready, Play, Pause, End };

/// On the ground, rising or falling.
enum class JumpType { None, Jump, Down };

/// The miracle that brings a fallen fighter back.
inline constexpr int kReviveItemID = 25;

}  // namespace pomble
