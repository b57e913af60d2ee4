#pragma once

#include "engine/Prelude.h"

/// The way from the altar into a fight, along which the tutorial leads four times.
namespace pomble::tutorial {

bool IsAtAltar();
/// Hide the buttons of the area map, of the arena dialog, or of both, that lead anywhere else.
void TrimAreaPanel();
void TrimArenaDialog();
void CloseSideRoads();
void PointToJungle();
void PointAtFirstStage();
void PointAtFighters();
/// Or at the fighters, if none is chosen.
void PointAtStart();
void PointAtPromotionMatch();

}  // namespace pomble::tutorial
