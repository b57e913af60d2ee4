// What the lobby asks of the server once a visit.
#include "game/lobby/PanelLobby.h"

namespace pomble {

void PanelLobby::CheckSummary() {
  if (mIsGetSummary) return;
  mIsGetSummary = true;
}

}  // namespace pomble
