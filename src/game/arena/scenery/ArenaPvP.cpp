/*
 * Registers ArenaPvP as a component; its behaviour is all ArenaBase's.
 */
#include "game/arena/scenery/ArenaPvP.h"

namespace pomble {

POMBLE_COMPONENT(ArenaPvP);

}  // namespace pomble
