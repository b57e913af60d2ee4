#pragma once

namespace pomble {

/// Empties every cache of the player's state, as at the start of the program. For tests and developer scenes: in play
/// the next login replaces them.
void ClearPlayerState();

}  // namespace pomble
