/*
 * Reads the attributes that all graphics share.
 */
#include "engine/render/Graphic.h"

#include "engine/layout/Binder.h"

namespace pomble {

void Graphic::Bind(Binder& bind) {
  BIND_ATTRS(color, flash, grey, additive, order, touch);
  // Must follow `color`, whose alpha it multiplies: 0.5 and 0.5 give 0.25.
  if (float opacity = 1; bind.Attr("opacity", opacity)) color.a *= opacity;
}

}  // namespace pomble
