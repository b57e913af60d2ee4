#pragma once

#include "engine/render/Painter.h"
#include "engine/text/TextLayout.h"

namespace pomble {

/// Where the baseline of one of the layout's lines starts when the layout stands in `box` at `align`.
Vec2 LineStart(const TextLayout& layout, const TextLayout::Line& line, const Rect& box, Vec2 align);

/// Draws a shaped text in a box, one layer at a time. Upright text at the canvas's own scale is rasterized for exactly
/// the pixels it lands on; text that is scaled or turned makes do with a few sizes.
class TextPainter {
 public:
  /// `align` runs 0..1 from the lower left. A negative `visibleCharacters` shows all.
  TextPainter(Painter& painter, const TextLayout& layout, const Rect& box, Vec2 align, int visibleCharacters);

  /// The glyphs in one colour, spread outwards and moved down by these lengths: an outline or a shadow.
  void DrawShape(Color color, float spread, float drop);
  void DrawFill(const Paint& paint);

 private:
  struct Placed {
    const TextLayout::Glyph* glyph;
    /// In raster pixels.
    Vec2 pen;
  };

  void DrawGlyph(const Placed& placed, float spread, float drop, Color color, bool additive);

  Painter& mPainter;
  /// Raster pixels to a unit of the layout.
  float mScale;
  bool mIsOnPixels;
  std::vector<Placed> mPlaced;
};

}  // namespace pomble
