/*
 * Draws the glyphs of a finished layout from pictures kept in the painter's texture cache. The
 * constructor picks a raster scale, sets the painter's pixel space to match and works out every
 * visible glyph's pen once; the layers then reuse those pens. Drawing therefore has to happen
 * while that pixel space is still set and the layout is still alive. DrawGlyph snaps position,
 * size and outline to coarse steps, so that many glyphs share a picture.
 */
#include "engine/text/TextPainter.h"

#include <algorithm>

#include "engine/text/Fonts.h"

namespace pomble {
namespace {

/// A glyph is rasterized at this many places within a pixel, which keeps the spacing even.
constexpr int kPhases = 3;
/// Sizes and outlines are told apart to this fraction of a pixel.
constexpr float kSizeSteps = 4;
// Each step is larger than the last by the square root of 2.
constexpr float kSizesPerDoubling = 2;
constexpr float kMinRasterSize = 12;
constexpr float kMaxRasterSize = 256;

// The tolerance is relative, 0.2 percent of `b`, but never below 0.0002, so that a comparison with
// zero leaves some room.
bool IsNear(float a, float b) { return std::abs(a - b) <= 2e-3f * std::max(std::abs(b), 0.1f); }

Color FromTag(uint32_t rgba) { return Color::Rgb(rgba >> 8, static_cast<float>(rgba & 0xff) / 255); }

}  // namespace

// Layouts run down from their top, boxes up from their bottom. For a layout 30 high in a box from
// 0 to 100 with `align.y` at 0.5, the top is at 35 + 30 = 65, and a baseline of 23.88 lands at
// 41.12.
Vec2 LineStart(const TextLayout& layout, const TextLayout::Line& line, const Rect& box, Vec2 align) {
  const float top = box.min.y + (box.size().y - layout.height) * align.y + layout.height;
  return {box.min.x + (box.size().x - line.width) * align.x, top - line.baseline};
}

TextPainter::TextPainter(Painter& painter, const TextLayout& layout, const Rect& box, Vec2 align, int visibleCharacters)
    : mPainter(painter), mScale(painter.pixelsPerScreenUnit()) {
  const Affine toPixels = painter.toPixels();
  mIsOnPixels = IsNear(toPixels.xAxis.x, mScale) && IsNear(toPixels.yAxis.y, mScale) && IsNear(toPixels.xAxis.y, 0) &&
                IsNear(toPixels.yAxis.x, 0);
  if (!mIsOnPixels) {
    const float shown = std::max(toPixels.xAxis.length(), toPixels.yAxis.length());
    // The half step makes pictures 1.19 to 1.68 times as large as shown: a scale of 1 gives 1.41,
    // and 1.2 gives 2. Text that grows smoothly thus reuses pictures instead of needing new ones
    // each frame. A scale of zero is caught by the clamp below.
    const float stepped = std::exp2(std::ceil(std::log2(shown) * kSizesPerDoubling + 0.5f) / kSizesPerDoubling);
    mScale = Clamp(stepped, kMinRasterSize / layout.fontSize, kMaxRasterSize / layout.fontSize);
  }
  // Pens on whole pixels are already transformed, so nothing is left to apply. Otherwise they are
  // in raster pixels, and dividing by `mScale` comes before the node's own transform.
  painter.SetPixelSpace(mIsOnPixels ? Affine{} : toPixels * Affine::From({}, 0, {1 / mScale, 1 / mScale}));

  for (const TextLayout::Line& line : layout.lines) {
    const Vec2 start = LineStart(layout, line, box, align);
    for (const TextLayout::Glyph& glyph : line.glyphs) {
      if (visibleCharacters >= 0 && glyph.character >= visibleCharacters) return;
      const Vec2 pen = start + Vec2{glyph.x, -glyph.y};
      mPlaced.push_back({&glyph, mIsOnPixels ? toPixels.Point(pen) : pen * mScale});
    }
  }
}

void TextPainter::DrawShape(Color color, float spread, float drop) {
  for (const Placed& placed : mPlaced) {
    // A tag's hue is ignored here, but its alpha counts, so a faint word gets a faint outline and
    // shadow.
    const float alpha = placed.glyph->color ? FromTag(*placed.glyph->color).a : 1;
    DrawGlyph(placed, spread, drop, color.WithAlpha(color.a * alpha), false);
  }
}

void TextPainter::DrawFill(const Paint& paint) {
  for (const Placed& placed : mPlaced) {
    // A tag's colour replaces the paint's, yet still fades with the paint's alpha.
    Color color = placed.glyph->color ? FromTag(*placed.glyph->color) * kWhite.WithAlpha(paint.color.a) : paint.color;
    color = Lerp(color, Greyed(color), paint.grey);
    // The flash comes after greying, so it keeps its hue on a grey text, and it leaves the alpha
    // alone.
    DrawGlyph(placed, 0, 0, Lerp(color, paint.flash.WithAlpha(color.a), paint.flash.a), paint.additive);
  }
}

void TextPainter::DrawGlyph(const Placed& placed, float spread, float drop, Color color, bool additive) {
  const TextLayout::Glyph& glyph = *placed.glyph;
  Vec2 pen = placed.pen - Vec2{0, drop * mScale};
  const float reach = 2 * glyph.size * mScale;
  // Two font sizes each way is a rough bound. Testing it before the cache lookup avoids
  // rasterizing glyphs that are out of view.
  if (!mPainter.IsVisible({pen - Vec2{reach, reach}, pen + Vec2{reach, reach}})) return;

  int phase = 0;
  if (mIsOnPixels) {
    // A pen at 10.4 rounds to 31 thirds: pixel 10, phase 1. At 10.9 it rounds to 33: pixel 11,
    // phase 0. Rounding down keeps the phase within 0 to 2 left of zero too.
    const float thirds = std::round(pen.x * kPhases);
    pen = {std::floor(thirds / kPhases), std::round(pen.y)};
    phase = static_cast<int>(thirds - pen.x * kPhases);
  }
  // In quarters of a pixel: 18.1 becomes 72 and is rasterized at 18. The picture is made from the
  // rounded value, so it does not depend on which glyph asked first. Both numbers must fit the 16
  // bits they have in the key.
  const auto size = static_cast<uint16_t>(RoundToInt(glyph.size * mScale * kSizeSteps));
  const auto rim = static_cast<uint16_t>(RoundToInt(spread * mScale * kSizeSteps));
  // A face's number is far below any address, by which other pictures are known.
  const TextureCache::Key key{static_cast<uint64_t>(glyph.face) * kPhases + phase,
                              uint64_t{glyph.index} << 32 | uint64_t{size} << 16 | rim};
  const TextureRegion* region = mPainter.textures().Find(key);
  if (!region) {
    const GlyphPicture picture = Fonts::instance().Rasterize(glyph.face, glyph.index, size / kSizeSteps,
                                                             rim / kSizeSteps, static_cast<float>(phase) / kPhases);
    // The offsets are stored with the region, since a later hit in the cache has no GlyphPicture
    // to read them from.
    TextureRegion& added = mPainter.textures().Add(key, picture.bitmap);
    added.offsetX = picture.offsetX;
    added.offsetY = picture.offsetY;
    region = &added;
  }
  // Offsets point down while pixel space points up: a top 18 above the pen and a height of 20 put
  // the lower edge at -2.
  const Vec2 corner = pen + Vec2(region->offsetX, -region->offsetY - region->height);
  mPainter.DrawRegion(*region, {corner, corner + Vec2(region->width, region->height)}, color, additive);
}

}  // namespace pomble
