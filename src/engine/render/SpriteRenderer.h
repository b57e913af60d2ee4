#pragma once

#include <span>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace pomble {

struct Piece;

/// The part that Image and SpriteRenderer share. Attributes: `sprite`, `flipX`, `flipY`, `outline` (a colour).
class SpriteGraphic : public Graphic {
 public:
  Sprite sprite;
  bool flipX = false;
  bool flipY = false;
  /// A rim around the picture, unless clear.
  Color outline = kClear;

 protected:
  void Bind(Binder& bind) override;
  void DrawPieces(Painter& painter, std::span<const Piece> pieces, Vec2 flipCenter) const;
};

/// A picture at a hundred pixels to the unit, with its pivot on the node.
///
/// Attributes: `tile` ("w h" in units: repeats the picture over that area) and `scroll` (tiles a second).
class SpriteRenderer : public SpriteGraphic {
 public:
  void Draw(Painter& painter) override;

  Vec2 tile;
  /// Slides a tiled picture, in tiles.
  Vec2 tileOffset;
  Vec2 scroll;
  /// The part of the picture to draw, 0..1 from the lower left; it stays where it is in the whole.
  Rect crop{{0, 0}, {1, 1}};

 private:
  void Bind(Binder& bind) override;
};

}  // namespace pomble
