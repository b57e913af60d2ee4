#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace pomble {

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// Shows the part `source` of a picture, 0..1 from its lower left, in the rectangle `place`.
struct Piece {
  Rect place;
  Rect source = kWholePicture;
};

/// The point at these fractions of a rectangle.
constexpr Vec2 PointIn(const Rect& rect, Vec2 fractions) { return rect.min + rect.size() * fractions; }
constexpr Rect PartOf(const Rect& rect, const Rect& fractions) {
  return {PointIn(rect, fractions.min), PointIn(rect, fractions.max)};
}

bool HasBorder(Sprite sprite);

/// Stretches a sprite over `place` and keeps its border, which shrinks only if there is no room for it.
std::vector<Piece> Slice(Sprite sprite, const Rect& place, float borderScale = 1);

/// Repeats a picture of `tileSize` over `place`, slid by `offset` tiles.
std::vector<Piece> Tile(Vec2 tileSize, const Rect& place, Vec2 offset = {});

}  // namespace pomble
