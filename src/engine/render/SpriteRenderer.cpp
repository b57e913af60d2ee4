/*
 * Draws a node's sprite around its pivot, either once or repeated over an area. Draw settles the
 * size and the pieces in the node's own space, and DrawPieces adds mirroring, paint and outline.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/layout/Binder.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"

namespace pomble {

POMBLE_COMPONENT(SpriteRenderer);

void SpriteGraphic::Bind(Binder& bind) {
  Graphic::Bind(bind);
  BIND_ATTRS(sprite, flipX, flipY, outline);
}

void SpriteGraphic::DrawPieces(Painter& painter, std::span<const Piece> pieces, Vec2 flipCenter) const {
  if (flipX || flipY) {
    const Vec2 scale{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    // Mirrors about flipCenter by mapping x to 2 * center - x, so with a center of 3 the point 1
    // lands on 5.
    painter.SetSpace(node().drawTransform() * Affine::From(flipCenter - flipCenter * scale, 0, scale));
  }
  Paint paint = Paint::Of(*this);
  paint.outline = outline;
  painter.DrawSprite(sprite, pieces, paint);
}

void SpriteRenderer::Bind(Binder& bind) {
  SpriteGraphic::Bind(bind);
  BIND_ATTRS(tile, tileOffset, scroll);
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  const Vec2 spriteSize = sprite.size() / Sprite::kPixelsPerUnit;
  const Vec2 size{tile.x > 0 ? tile.x : spriteSize.x, tile.y > 0 ? tile.y : spriteSize.y};
  // Puts the pivot at the node's origin: a width of 2 and a pivot of 0.5 start at -1.
  const Vec2 corner = -size * sprite.pivot();
  const Rect place{corner, corner + size};
  // Only this single piece honours crop; the tiles below show the whole sprite.
  if (tile == Vec2{} && tileOffset == Vec2{} && scroll == Vec2{}) {
    const Piece piece{PartOf(place, crop), crop};
    return DrawPieces(painter, {&piece, 1}, {});
  }
  // Whole tiles make no visible difference, so only the fraction is kept, before narrowing to
  // float would cost precision.
  const auto slid = [](float speed) { return static_cast<float>(std::fmod(speed * Time::now(), 1.0)); };
  DrawPieces(painter, Tile(spriteSize, place, tileOffset + Vec2{slid(scroll.x), slid(scroll.y)}), {});
}

}  // namespace pomble
