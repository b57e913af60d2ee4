/*
 * Draws a separate rectangle for each pair of neighbouring points, in a space that starts at the
 * first and has its x axis towards the second.
 */
#include "engine/render/LineRenderer.h"

#include "engine/layout/Binder.h"
#include "engine/render/Painter.h"

namespace pomble {

POMBLE_COMPONENT(LineRenderer);

void LineRenderer::Bind(Binder& bind) {
  Graphic::Bind(bind);
  BIND_ATTRS(width, sprite);
}

void LineRenderer::Draw(Painter& painter) {
  if (width <= 0) return;
  const Sprite shown = sprite ? sprite : Sprite::Find("white");
  const Vec2 tileSize = shown.size() * (width / shown.size().y);
  float travelled = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 along = points[i] - points[i - 1];
    const Rect band{{0, -width / 2}, {along.length(), width / 2}};
    painter.SetSpace(Affine::From(points[i - 1], AngleOf(along), {1, 1}));
    // The distance so far is passed on in tiles, so the pattern carries on across a point: 1.2
    // travelled with tiles 0.5 long makes 2.4.
    painter.DrawSprite(shown, sprite ? Tile(tileSize, band, {travelled / tileSize.x, 0}) : Slice(shown, band),
                       Paint::Of(*this));
    travelled += along.length();
  }
}

}  // namespace pomble
