/*
 * Turns a text request into positioned glyphs by way of Pango and remembers the result. A Shaper
 * parses the markup once and reuses one Pango layout for each size it tries: the full size first,
 * then smaller ones, and last a split inside words. ShapeAt does one such try: it sets the
 * attributes, lets Pango break the lines, and stacks them by font size instead of by the fonts'
 * own metrics. Every try reports whether it fits, which steers the next step.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

namespace pomble {
namespace {

/// Lines are measured by the font size alone, so that a label sits alike in every language.
constexpr float kLineHeight = 1.25f;
/// How far the baseline lies below the middle of a line, which centres capitals and Han characters.
constexpr float kBaselineDrop = 0.37f;
/// The room that a line has above and below its glyphs may stick out of the box.
constexpr float kLeading = kLineHeight - 1;
// Slack for rounding, so that a box exactly as wide as its text neither wraps nor shrinks it.
constexpr float kTolerance = 0.5f;
constexpr size_t kMaxRemembered = 2048;

float FromPango(int units) { return static_cast<float>(units) / PANGO_SCALE; }
// Rounds up, so that a width limit never comes out smaller than asked.
int ToPango(float length) { return static_cast<int>(std::ceil(length * PANGO_SCALE)); }

// Offsets are in bytes and `end` is exclusive. The list takes ownership of the attribute.
void Add(PangoAttrList* attributes, PangoAttribute* attribute, size_t begin, size_t end) {
  attribute->start_index = begin;
  attribute->end_index = end;
  pango_attr_list_insert(attributes, attribute);
}

/// Korean may break between any two syllables, but reads better broken at its spaces.
void KeepKoreanWordsWhole(const std::string& text, PangoAttrList* attributes) {
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = std::min(text.find_first_of(" \n", begin), text.size());
    // One Hangul syllable is enough to keep the whole stretch between separators together, digits
    // and Latin letters included.
    for (const char* at = &text[begin]; at < &text[end]; at = g_utf8_next_char(at)) {
      if (g_unichar_get_script(g_utf8_get_char(at)) != G_UNICODE_SCRIPT_HANGUL) continue;
      Add(attributes, pango_attr_allow_breaks_new(false), begin, end);
      break;
    }
    begin = end + 1;
  }
}

class Shaper {
 public:
  // Keeps a reference to the request, which must outlive the shaper. The wrapping width is set
  // just once, since it does not depend on the font size tried.
  explicit Shaper(const TextRequest& request)
      : mRequest(request),
        mRich(request.isRich ? RichText::Parse(request.markup) : RichText::Plain(request.markup)),
        mLayout(Fonts::instance().NewLayout(request.language)) {
    pango_layout_set_text(mLayout.get(), mRich.text.c_str(), -1);
    if (request.wraps && request.width > 0) pango_layout_set_width(mLayout.get(), ToPango(request.width + kTolerance));
  }

  TextLayout Shape() {
    TextLayout layout = ShapeAt(mRequest.fontSize, PANGO_WRAP_WORD);
    if (!layout.fits && mRequest.minFontSize > 0 && mRequest.minFontSize < mRequest.fontSize) layout = Shrink();
    // When lines break only between words, one that is still too wide holds a word wider than the
    // box. It is split at the size already settled on, and `fits` is cleared even though the
    // pieces now stay within the width.
    if (mRequest.wraps && IsTooWide(layout)) {
      layout = ShapeAt(layout.fontSize, PANGO_WRAP_WORD_CHAR);
      layout.fits = false;
    }
    return layout;
  }

 private:
  /// Finds the largest whole size that fits.
  TextLayout Shrink() {
    // If even the smallest size is too large, it is returned as it is, with `fits` false.
    TextLayout best = ShapeAt(mRequest.minFontSize, PANGO_WRAP_WORD);
    for (float tooLarge = mRequest.fontSize; best.fits;) {
      // `best` fits and `tooLarge` does not, and the gap is halved. From 15 and 24 it tries 20; if
      // that fits, 22; if that fails, 21. Adding 1 leans the middle upwards, so that 21 and 22
      // give 22, which ends the search.
      const float size = std::floor((best.fontSize + tooLarge + 1) / 2);
      if (size <= best.fontSize || size >= tooLarge) break;
      TextLayout tried = ShapeAt(size, PANGO_WRAP_WORD);
      if (tried.fits) {
        best = std::move(tried);
      } else {
        tooLarge = size;
      }
    }
    return best;
  }

  bool IsTooWide(const TextLayout& layout) const {
    return mRequest.width > 0 && layout.width > mRequest.width + kTolerance;
  }

  // Tag sizes shrink in proportion: <size=48> in a text of 24 becomes 36 when the text shrinks to
  // 18.
  float SizeOf(const RichText::Span& span, float fontSize) const {
    return span.size ? *span.size * fontSize / mRequest.fontSize : fontSize;
  }

  void SetStyle(float fontSize) {
    PangoAttrList* attributes = pango_attr_list_new();
    Fonts::instance().ChooseFaces(mRich.text, mRequest.language, attributes);
    if (mRequest.wraps) KeepKoreanWordsWhole(mRich.text, attributes);
    // Otherwise Pango may add a hyphen where it breaks inside a word. G_MAXUINT stands for the end
    // of the text.
    Add(attributes, pango_attr_insert_hyphens_new(false), 0, G_MAXUINT);
    for (size_t i = 0; i < mRich.spans.size(); ++i) {
      const RichText::Span& span = mRich.spans[i];
      const size_t end = i + 1 < mRich.spans.size() ? mRich.spans[i + 1].begin : G_MAXUINT;
      // An absolute size is not converted from points by the screen's resolution, so it stays in
      // layout units.
      Add(attributes, pango_attr_size_new_absolute(ToPango(SizeOf(span, fontSize))), span.begin, end);
    }
    pango_layout_set_attributes(mLayout.get(), attributes);
    // The layout holds its own reference to the list.
    pango_attr_list_unref(attributes);
  }

  TextLayout ShapeAt(float fontSize, PangoWrapMode wrap) {
    SetStyle(fontSize);
    pango_layout_set_wrap(mLayout.get(), wrap);
    TextLayout layout{.fontSize = fontSize};
    layout.lacksGlyph = pango_layout_get_unknown_glyphs_count(mLayout.get()) > 0;
    float top = 0;
    for (const GSList* link = pango_layout_get_lines_readonly(mLayout.get()); link; link = link->next) {
      TextLayout::Line line = ReadLine(*static_cast<const PangoLayoutLine*>(link->data), fontSize);
      // The largest glyph sets the height of its line; a line without glyphs takes the base size.
      // At 24 a line is 30 high with its baseline at 24 * (0.625 + 0.37) = 23.88.
      const float size =
          line.glyphs.empty() ? fontSize : std::ranges::max(line.glyphs, {}, &TextLayout::Glyph::size).size;
      line.baseline = top + size * (kLineHeight / 2 + kBaselineDrop);
      layout.width = std::max(layout.width, line.width);
      // Spacing counts between lines but not after the last: two lines of 24 at a spacing of 1.5
      // start at 0 and 45 and are 75 high in all.
      layout.height = top + size * kLineHeight;
      top += size * kLineHeight * mRequest.lineSpacing;
      layout.lines.push_back(std::move(line));
    }
    // One line of 24 measures 30, yet fits a box 24 high, because 6 units of leading are forgiven.
    const bool isTooTall = mRequest.height > 0 && layout.height - fontSize * kLeading > mRequest.height + kTolerance;
    layout.fits = !isTooTall && !IsTooWide(layout);
    return layout;
  }

  TextLayout::Line ReadLine(const PangoLayoutLine& source, float fontSize) const {
    TextLayout::Line line{};
    for (const GSList* link = source.runs; link; link = link->next) {
      const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
      for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& info = run.glyphs->glyphs[i];
        // Clusters count bytes from the start of their item, and items count from the start of the
        // text. The sum is an offset into the tagless text, as SpanAt expects.
        const int offset = run.item->offset + run.glyphs->log_clusters[i];
        const RichText::Span& span = mRich.SpanAt(offset);
        // An empty glyph has no picture, but its width still moves the pen. `line.width` doubles
        // as that pen while the line is read.
        if (info.glyph != PANGO_GLYPH_EMPTY && run.item->analysis.font) {
          // A character that no font has comes with a flag in its glyph number; it becomes glyph
          // 0, by convention a font's picture for a missing character.
          line.glyphs.push_back({.face = Fonts::instance().FaceId(run.item->analysis.font),
                                 .index = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : info.glyph,
                                 .x = line.width + FromPango(info.geometry.x_offset),
                                 .y = FromPango(info.geometry.y_offset),
                                 .size = SizeOf(span, fontSize),
                                 .color = span.color,
                                 .character = static_cast<int>(g_utf8_strlen(mRich.text.c_str(), offset))});
        }
        line.width += FromPango(info.geometry.width);
      }
    }
    return line;
  }

  const TextRequest& mRequest;
  RichText mRich;
  GObjectPtr<PangoLayout> mLayout;
};

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Shape(const TextRequest& request) {
  static std::map<TextRequest, std::shared_ptr<const TextLayout>> remembered;
  if (const auto found = remembered.find(request); found != remembered.end()) return found->second;
  // Everything is dropped at once when the limit is reached. Callers that still hold a layout keep
  // it alive through their shared pointer.
  if (remembered.size() >= kMaxRemembered) remembered.clear();
  // The right side is evaluated first, so a failure while shaping leaves no null entry behind.
  return remembered[request] = std::make_shared<const TextLayout>(Shaper(request).Shape());
}

}  // namespace pomble
