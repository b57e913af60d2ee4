#pragma once

#include "drive/Session.h"

namespace pomble::drive {

/// Does a sensible player's errands between battles: collects what is due, and spends it on miracles, totems, the coin
/// box and statues. It never pays, watches no ads, and builds no totem sets on purpose.
void RunErrands(Session& session);

}  // namespace pomble::drive
