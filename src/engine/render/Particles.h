#pragma once

#include <vector>

#include "engine/layout/Binder.h"
#include "engine/render/Graphic.h"

namespace pomble {

/// Emits small pictures. Lengths are in the node's units, so world units or canvas units. An attribute marked * is one
/// number or a range "min max" to draw from.
///
/// Emission: `sprites` (one is drawn for each), `rate` a second, `burst` at the start, `duration`, `loop` (false),
/// `delay`, `autoPlay` (true: plays at each activation), `prewarm`, `area` ("w h") or `ring`* (a radius; they fly
/// outwards), `world` (they stay behind when the node moves), `unscaled`.
/// Each particle: `life`*, `speed`*, `angle`* (degrees), `width`*, `grow` (a curve over its life), `turn`*, `spin`*,
/// `face` (points along its flight), `gravity` (downwards), `drag`, `colors` (one is drawn), `endColor`, and `fade` (a
/// curve over its life; by default it fades out at the end).
class Particles : public Graphic {
 public:
  // Each of these also reaches the emitters below this node.
  void Play();
  /// Stops emitting; those in flight live on.
  void Stop();
  void Clear();
  /// Emitting, or some are still in flight.
  bool isPlaying() const;

  void Emit(int count);
  void Draw(Painter& painter) override;

  float rate = 0;
  Vec2 area;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace pomble
