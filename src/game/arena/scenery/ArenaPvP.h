#pragma once

#include "game/arena/scenery/ArenaBase.h"

namespace pomble {

/// Players meet on even ground: these arenas have no hazard.
class ArenaPvP : public ArenaBase {};

}  // namespace pomble
