/*
 * Hands the node's rectangle and the effect's settings to the Painter; Mask draws nothing and is
 * only collected by DrawOrder.
 */
#include "engine/render/Effects.h"

#include "engine/layout/Binder.h"
#include "engine/render/Painter.h"

namespace pomble {

POMBLE_COMPONENT(Mask);
POMBLE_COMPONENT(Blur);
POMBLE_COMPONENT(Distortion);

void Mask::Bind(Binder& bind) { BIND_ATTRS(maskSprite); }

void Blur::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Attr("blur", radius);
}

void Blur::Draw(Painter& painter) { painter.DrawBlur(node().rect(), radius, color); }

void Distortion::Bind(Binder& bind) {
  Graphic::Bind(bind);
  BIND_ATTRS(strength);
}

// Fading the colour weakens the bend: a strength of 12 at alpha 0.5 bends by 6.
void Distortion::Draw(Painter& painter) { painter.DrawDistortion(node().rect(), strength * Clamp01(color.a)); }

}  // namespace pomble
