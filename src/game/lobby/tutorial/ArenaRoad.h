#pragma once

#include "engine/Prelude.h"

/// The way from the altar into a fight, along which the tutorial leads four times.
namespace pomble::tutorial {

bool IsAtAltar();
/// Hides the buttons of the area map and of the arena dialog that lead anywhere else.
void CloseSideRoads();
void PointToJungle();
void PointAtFirstStage();
void PointAtFighters();
/// Or at the fighters, if none is chosen.
void PointAtStart();
void PointAtPromotionMatch();

}  // namespace pomble::tutorial
