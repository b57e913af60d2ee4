#pragma once

#include "engine/Prelude.h"
#include "game/core/PlaySound.h"

namespace pomble {

// Small moves and measures that the battle's panels share.

/// Springs from `from` to `to`, ending whatever the node was doing.
Tween Spring(NodeArg node, float from, float to, float seconds = 0.6f);
/// Grows from nothing to full size, with a little overshoot.
Tween PopIn(NodeArg node, float seconds);
/// Shrinks to nothing.
Tween PopOut(NodeArg node, float seconds);
/// A callback that hides the node.
Action<> Deactivate(NodeArg node);

/// How many canvas units a unit of the world covers, which grows with the window's width.
float CanvasUnitsPerWorldUnit();
/// Scales a widget that belongs to a fighter, so that it keeps its proportion to the fighter in any window.
void ScaleWithWorld(NodeArg node);
Vec2 PointerInWorld();

}  // namespace pomble
