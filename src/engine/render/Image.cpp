/*
 * Turns a sprite and its node's rectangle into pieces and hands them to the painter, either whole
 * or cut down to a partial fill. The pieces are worked out before the fill is looked at, so a half
 * filled picture keeps its slices and tiles where the full one has them. The fill is done purely
 * with clip edges, which a ClipScope takes away again.
 */
#include "engine/render/Image.h"

#include <algorithm>

#include "engine/layout/Binder.h"
#include "engine/render/Painter.h"

namespace pomble {
namespace {

/// The largest rectangle of that shape within `rect`, placed by the node's pivot.
Rect FitInto(const Rect& rect, Vec2 shape, Vec2 pivot) {
  // The tighter side decides: a 50 by 50 shape in a 200 by 100 rectangle has the ratios 4 and 2,
  // so it becomes 100 by 100.
  const Vec2 size = shape * std::min(rect.size().x / shape.x, rect.size().y / shape.y);
  const Vec2 corner = rect.min + (rect.size() - size) * pivot;
  return {corner, corner + size};
}

// Answers in fractions of the picture's place, with y running upwards. FromLeft takes the default
// branch.
Rect FilledPart(FillMethod method, float amount) {
  switch (method) {
    case FillMethod::FromRight:
      return {{1 - amount, 0}, {1, 1}};
    case FillMethod::FromBottom:
      return {{0, 0}, {1, amount}};
    case FillMethod::FromTop:
      return {{0, 1 - amount}, {1, 1}};
    default:
      return {{0, 0}, {amount, 1}};
  }
}

}  // namespace

POMBLE_COMPONENT(Image);

void Image::Bind(Binder& bind) {
  SpriteGraphic::Bind(bind);
  BIND_ATTRS(keepAspect, tiled, borderScale);
  // A fill alone means from the left. This comes before the method is read, so that a given method
  // still wins.
  if (bind.Attr("fill", fillAmount)) fillMethod = FillMethod::FromLeft;
  bind.Choice("fillMethod", fillMethod,
              {{"left", FillMethod::FromLeft},
               {"right", FillMethod::FromRight},
               {"bottom", FillMethod::FromBottom},
               {"top", FillMethod::FromTop},
               {"clockwise", FillMethod::Clockwise},
               {"anticlockwise", FillMethod::Anticlockwise}});
  if (!bind.hasSize()) SetNativeSize();
  if (bool spritePivot = false; bind.Attr("spritePivot", spritePivot) && spritePivot) SetPivotFromSprite();
}

void Image::SetNativeSize() {
  if (sprite) node().SetSize(sprite.size());
}

void Image::SetPivotFromSprite() {
  if (sprite) node().SetPivot(sprite.pivot());
}

void Image::Draw(Painter& painter) {
  const float amount = fillMethod == FillMethod::None ? 1 : Clamp01(fillAmount);
  if (!sprite || color.a <= 0 || !(amount > 0)) return;
  const Rect place = keepAspect ? FitInto(node().rect(), sprite.size(), node().pivot()) : node().rect();
  if (!painter.IsVisible(place)) return;
  const std::vector<Piece> pieces = tiled ? Tile(sprite.size(), place) : Slice(sprite, place, borderScale);
  const Vec2 center = place.center();
  if (amount == 1) return DrawPieces(painter, pieces, center);

  if (fillMethod != FillMethod::Clockwise && fillMethod != FillMethod::Anticlockwise) {
    const Painter::ClipScope scope(painter);
    painter.ClipTo(PartOf(place, FilledPart(fillMethod, amount)));
    return DrawPieces(painter, pieces, center);
  }
  // A clip must be convex, so the sector is drawn a half at a time.
  const float turn = fillMethod == FillMethod::Clockwise ? -1 : 1;
  for (const float start : {0.0f, 180.0f}) {
    const float end = std::min(amount * 360, start + 180);
    // Up to half a turn, the first pass has drawn everything.
    if (end <= start) break;
    const Painter::ClipScope scope(painter);
    painter.SetSpace(node().drawTransform());
    painter.ClipToSide(center, {start == 0 ? -turn : turn, 0});
    // A clockwise quarter ends at 90 degrees, so this keeps what is above the center, and with the
    // right half from the line before that leaves the upper right quarter.
    if (end < start + 180) painter.ClipToSide(center, Direction(90 + turn * (end - 90)));
    DrawPieces(painter, pieces, center);
  }
}

}  // namespace pomble
