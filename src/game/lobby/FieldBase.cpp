/*
 * Shifts and zooms the background layers of a lobby field by the camera's distance from it, which
 * gives the parallax. Bind collects the layers once, so a derived class with its own Bind must
 * call this one too.
 */
#include "game/lobby/FieldBase.h"

#include "game/arena/scenery/BackgroundLayer.h"

namespace pomble {
namespace {

constexpr float kMaxParallax = 5;

}  // namespace

POMBLE_COMPONENT(FieldBase);
POMBLE_COMPONENT(FieldPvP);

void FieldBase::Bind(Binder&) { layerList = node().GetAllInChildren<BackgroundLayer>(); }

void FieldBase::UpdateLayer() {
  const Vec2 offset = Camera::main().node().position() - node().position();
  // Unless the field's scale is exactly 1, the layers get no sideways shift. At range 0 an offset
  // of 8 is held to 5.
  const float dx = node().scale().x == 1 ? Clamp(offset.x, -kMaxParallax, kMaxParallax) * (1 - 4 * range) : 0;
  for (const auto& layer : layerList) {
    layer->SetZoom(range);
    layer->SetPos({dx, offset.y});
  }
}

}  // namespace pomble
