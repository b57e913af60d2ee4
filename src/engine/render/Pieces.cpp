/*
 * Cuts a rectangle into pieces that each pair a place with the part of a picture shown there. Each
 * axis is first split on its own into stretches, by border or by tile, and Cross then pairs each
 * column with each row. Nothing is drawn or kept here.
 */
#include "engine/render/Pieces.h"

#include <algorithm>

#include "engine/render/SpriteData.h"

namespace pomble {
namespace {

/// Tiles are stretched rather than made more than this along one axis.
constexpr float kMaxTiles = 256;

/// One axis of a piece.
struct Stretch {
  float from, to, sourceFrom, sourceTo;
};

std::vector<Piece> Cross(const std::vector<Stretch>& columns, const std::vector<Stretch>& rows) {
  std::vector<Piece> pieces;
  pieces.reserve(columns.size() * rows.size());
  for (const Stretch& y : rows) {
    for (const Stretch& x : columns) {
      // Stretches without extent are dropped here, so the axis functions may return empty or
      // reversed ones.
      if (x.to <= x.from || y.to <= y.from) continue;
      pieces.push_back({{{x.from, y.from}, {x.to, y.to}}, {{x.sourceFrom, y.sourceFrom}, {x.sourceTo, y.sourceTo}}});
    }
  }
  return pieces;
}

std::vector<Stretch> SliceAxis(float from, float to, float size, float low, float high, float scale) {
  // A border that takes the whole sprite leaves a sliver between its halves to stretch.
  constexpr float kSliver = 1e-4f;
  // From 0 to 10 with size 100, borders of 20 and scale 0.1, the cuts fall at 2 and 8 and show the
  // source at 0.2 and 0.8.
  const float first = from + low * scale, second = to - high * scale;
  const float sourceFirst = low / size, sourceSecond = 1 - high / size;
  return {{from, first, 0, sourceFirst},
          {first, second, sourceFirst, std::max(sourceSecond, sourceFirst + kSliver)},
          {second, to, sourceSecond, 1}};
}

std::vector<Stretch> TileAxis(float from, float to, float size, float offset) {
  std::vector<Stretch> tiles;
  // A tile size of zero also ends up as 1/256 of the length, which keeps the loop below finite.
  size = std::max(size, (to - from) / kMaxTiles);
  if (!(size > 0)) return tiles;
  // Only the fraction of the offset counts. From 0 to 10 with size 4 and offset 0.25, the origin
  // is -1 and the tiles are 0..3, 3..7 and 7..10, the first showing 0.25..1 and the last 0..0.75.
  const float origin = from - (offset - std::floor(offset)) * size;
  for (float i = 0; origin + i * size < to; ++i) {
    const float start = origin + i * size;
    const float begin = std::max(start, from), end = std::min(origin + (i + 1) * size, to);
    tiles.push_back({begin, end, (begin - start) / size, (end - start) / size});
  }
  return tiles;
}

}  // namespace

bool HasBorder(Sprite sprite) { return sprite && std::ranges::max(sprite.data()->record.border) > 0; }

std::vector<Piece> Slice(Sprite sprite, const Rect& place, float borderScale) {
  if (place.size().x <= 0 || place.size().y <= 0) return {};
  if (!HasBorder(sprite)) return {{place}};
  const auto [left, top, right, bottom] = sprite.data()->record.border;
  // Both axes shrink alike, so that round corners stay round.
  float scale = borderScale;
  if (left + right > 0) scale = std::min(scale, place.size().x / (left + right));
  if (bottom + top > 0) scale = std::min(scale, place.size().y / (bottom + top));
  // The vertical axis runs upwards, so bottom is its low border although the record lists top
  // first.
  return Cross(SliceAxis(place.min.x, place.max.x, sprite.size().x, left, right, scale),
               SliceAxis(place.min.y, place.max.y, sprite.size().y, bottom, top, scale));
}

std::vector<Piece> Tile(Vec2 tileSize, const Rect& place, Vec2 offset) {
  return Cross(TileAxis(place.min.x, place.max.x, tileSize.x, offset.x),
               TileAxis(place.min.y, place.max.y, tileSize.y, offset.y));
}

}  // namespace pomble
