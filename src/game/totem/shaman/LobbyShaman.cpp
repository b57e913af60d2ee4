/*
 * Starts the shaman's walk with his own move and idle animations.
 */
#include "game/totem/shaman/LobbyShaman.h"

#include "game/core/NameHash.h"

namespace pomble {

POMBLE_COMPONENT(LobbyShaman);

void LobbyShaman::Appear() { Walk(6, 4, 4.6f, NameHash::ANIM_SHAMAN_MOVE, NameHash::ANIM_SHAMAN_IDLE); }

}  // namespace pomble
