/*
 * Shows a string in its node's rectangle and answers questions about its size. The component keeps
 * no layout: measuring and drawing both build a request from the current fields through Shape, so
 * a changed field counts from the next call, and repeated calls rely on the layouts that
 * TextLayout remembers. The language is shared by all texts and is part of that request. Draw and
 * drawnRect place lines with the same LineStart, which keeps them in agreement.
 */
#include "engine/text/Text.h"

#include <glib.h>

#include <algorithm>
#include <limits>

#include "engine/layout/Binder.h"
#include "engine/render/Painter.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"

namespace pomble {
namespace {

/// As fractions of the font size. Small text needs a relatively thicker outline, hence the constant unit added.
constexpr float kOutlineShare = 0.09f;
constexpr float kShadowDrop = 0.09f;

std::string& Language() {
  static std::string language = "en";
  return language;
}

}  // namespace

POMBLE_COMPONENT(Text);

void Text::SetLanguage(std::string_view language) { Language() = language; }

std::string Text::Literal(std::string_view text) { return RichText::Escape(text); }

void Text::Bind(Binder& bind) {
  Graphic::Bind(bind);
  BIND_ATTRS(mText, fontSize, minFontSize, lineSpacing, wrap, rich, outline, outlineWidth, shadow);
  bind.Spot("align", align);
  if (fontSize <= 0) bind.Fail("fontSize must be positive");
}

void Text::SetText(std::string text) { mText = std::move(text); }

std::string Text::plainText() const { return (rich ? RichText::Parse(mText) : RichText::Plain(mText)).text; }

int Text::characterCount() { return static_cast<int>(g_utf8_strlen(plainText().c_str(), -1)); }

// The font size is clamped here because it can change after Bind has checked it, and tag sizes are
// divided by it. A negative side becomes zero, hence unbounded.
std::shared_ptr<const TextLayout> Text::Shape(Vec2 box, float smallest) const {
  return TextLayout::Shape({.markup = mText,
                            .language = Language(),
                            .fontSize = std::max(fontSize, 1.0f),
                            .lineSpacing = lineSpacing,
                            .isRich = rich,
                            .wraps = wrap,
                            .width = std::max(box.x, 0.0f),
                            .height = std::max(box.y, 0.0f),
                            .minFontSize = smallest});
}

// Follows the size after shrinking, not `fontSize`: at 24 the default is 1 + 0.09 * 24 = 3.16.
float Text::outlineSpread(const TextLayout& layout) const {
  return outline.a <= 0 ? 0 : outlineWidth > 0 ? outlineWidth : 1 + kOutlineShare * layout.fontSize;
}

// An empty box prevents wrapping, and a smallest size of 0 prevents shrinking.
float Text::preferredWidth() { return mText.empty() ? 0 : Shape({}, 0)->width; }

float Text::preferredHeight() { return mText.empty() ? 0 : Shape({node().size().x, 0}, 0)->height; }

Rect Text::drawnRect() {
  const Rect box = node().rect();
  if (mText.empty()) return {box.center(), box.center()};
  const auto layout = Shape(box.size(), minFontSize);
  const float rim = outlineSpread(*layout);
  const float drop = shadow.a > 0 ? kShadowDrop * layout->fontSize : 0;
  const TextLayout::Line& first = layout->lines.front();
  // LineStart gives the first baseline with y up; adding the line's own baseline depth leads back
  // to the top of the block.
  const float top = LineStart(*layout, first, box, align).y + first.baseline;
  // The x range starts inside out, so that the first line sets both ends. Only the lower edge
  // makes room for the shadow, which falls straight down.
  Rect drawn{{std::numeric_limits<float>::max(), top - layout->height - rim - drop},
             {std::numeric_limits<float>::lowest(), top + rim}};
  for (const TextLayout::Line& line : layout->lines) {
    const float start = LineStart(*layout, line, box, align).x;
    drawn.min.x = std::min(drawn.min.x, start - rim);
    drawn.max.x = std::max(drawn.max.x, start + line.width + rim);
  }
  return drawn;
}

bool Text::Overflows() {
  if (mText.empty()) return false;
  const auto layout = Shape(node().size(), minFontSize);
  return !layout->fits || layout->lacksGlyph;
}

void Text::Draw(Painter& painter) {
  const Rect box = node().rect();
  // A node without an area leaves the text unbounded on some side, so its rectangle cannot tell
  // whether the text is in view.
  const bool hasBox = box.size().x > 0 && box.size().y > 0;
  const Vec2 margin{fontSize, fontSize};
  if (mText.empty() || color.a <= 0 || (hasBox && !painter.IsVisible({box.min - margin, box.max + margin}))) return;

  const auto layout = Shape(box.size(), minFontSize);
  // The painter keeps pointers to the layout's glyphs, so `layout` must outlive it.
  TextPainter glyphs(painter, *layout, box, align, visibleCharacters);
  const float spread = outlineSpread(*layout);
  // Whole layers go from back to front, so that no glyph's outline covers its neighbour's fill.
  // Multiplying by the text's alpha makes the layers fade along with it.
  if (shadow.a > 0) glyphs.DrawShape(shadow.WithAlpha(shadow.a * color.a), spread, kShadowDrop * layout->fontSize);
  if (outline.a > 0) glyphs.DrawShape(outline.WithAlpha(outline.a * color.a), spread, 0);
  glyphs.DrawFill(Paint::Of(*this));
}

}  // namespace pomble
