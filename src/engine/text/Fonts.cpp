/*
 * Sets up Pango for text layout, picks a font family for each character and draws single glyphs
 * into bitmaps with Cairo. Text uses the display face by default; ChooseFaces overrides it where
 * that face lacks a character or should not draw it. FaceId then turns a font into the number that
 * Rasterize takes. Hinting is off for both layout and drawing, so measured and painted shapes
 * agree.
 */
#include "engine/text/Fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace pomble {
namespace {

constexpr const char* kDisplayFamily = "RocknRoll One";

using FontOptions = std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

FontOptions Unhinted() {
  FontOptions options(cairo_font_options_create(), cairo_font_options_destroy);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  return options;
}

/// The regions write many Han characters differently.
const char* SansFamily(std::string_view language) {
  if (language == "ko") return "Noto Sans CJK KR";
  if (language == "ja") return "Noto Sans CJK JP";
  // Every other language gets the simplified Chinese family.
  return language == "zh-tw" ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

/// Han, kana, Hangul and their punctuation.
bool IsEastAsian(gunichar character) { return character >= 0x2e80; }

bool IsKana(gunichar character) {
  const GUnicodeScript script = g_unichar_get_script(character);
  return script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA;
}

// The range is in bytes and excludes its end. The list takes ownership of the attribute and merges
// it with equal neighbours, so calls per character still yield long runs.
void Add(PangoAttrList* attributes, PangoAttribute* attribute, size_t begin, size_t end) {
  attribute->start_index = begin;
  attribute->end_index = end;
  pango_attr_list_change(attributes, attribute);
}

// The result is borrowed from the font and must not be destroyed by the caller.
cairo_font_face_t* FaceOf(PangoFont* font) {
  return cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
}

}  // namespace

Fonts& Fonts::instance() {
  static Fonts fonts;
  return fonts;
}

Fonts::Fonts() : mFontMap(pango_cairo_font_map_new()), mContext(pango_font_map_create_context(mFontMap.get())) {
  pango_cairo_context_set_font_options(mContext.get(), Unhinted().get());
  // Keeps fractional glyph positions, which rounding would turn into uneven gaps.
  pango_context_set_round_glyph_positions(mContext.get(), false);
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, kDisplayFamily);
  pango_font_description_set_absolute_size(description, 24 * PANGO_SCALE);
  pango_context_set_font_description(mContext.get(), description);
  mDisplayFont.reset(pango_context_load_font(mContext.get(), description));
  // The context holds its own copy of the description.
  pango_font_description_free(description);
}

GObjectPtr<PangoLayout> Fonts::NewLayout(const std::string& language) {
  // All layouts share this one context, so the language set here reaches earlier layouts too.
  pango_context_set_language(mContext.get(), pango_language_from_string(language.c_str()));
  return GObjectPtr<PangoLayout>(pango_layout_new(mContext.get()));
}

bool Fonts::DisplayFaceHas(gunichar character) const {
  // ASCII is taken as present without asking. If the display font failed to load, everything else
  // counts as missing.
  return character < 0x80 || (mDisplayFont && pango_font_has_char(mDisplayFont.get(), character));
}

void Fonts::ChooseFaces(const std::string& text, std::string_view language, PangoAttrList* attributes) {
  bool isJapanese = language == "ja";
  // A single kana anywhere marks the whole text as Japanese, whatever the language, so this needs
  // a full pass before any face is chosen.
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) isJapanese |= IsKana(g_utf8_get_char(at));

  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    // Outside Japanese text, East Asian characters leave the display face even if it has them. For
    // "A한" in Korean, A stays and bytes 1 to 4 get the Korean family in bold.
    if ((isJapanese || !IsEastAsian(character)) && DisplayFaceHas(character)) continue;
    const size_t begin = at - text.c_str(), end = g_utf8_next_char(at) - text.c_str();
    Add(attributes, pango_attr_family_new(SansFamily(language)), begin, end);
    Add(attributes, pango_attr_weight_new(PANGO_WEIGHT_BOLD), begin, end);
  }
}

int Fonts::FaceId(PangoFont* font) {
  // Compares faces, not fonts, so one face at several sizes shares an id. Ids are places in the
  // list, so entries must keep their order.
  const auto known = std::ranges::find_if(
      mFaces, [&](const auto& other) { return pango_font_get_face(other.get()) == pango_font_get_face(font); });
  if (known != mFaces.end()) return static_cast<int>(known - mFaces.begin());
  // The extra reference keeps the font alive while it is listed.
  mFaces.emplace_back(g_object_ref(font));
  return static_cast<int>(mFaces.size()) - 1;
}

// The face must come from FaceId. The returned left and top say where the bitmap's corner lies
// relative to the pen; shiftX moves the glyph by part of a pixel.
GlyphPicture Fonts::Rasterize(int face, unsigned glyph, float pixelSize, float outline, float shiftX) const {
  cairo_matrix_t size, identity;
  cairo_matrix_init_scale(&size, pixelSize, pixelSize);
  cairo_matrix_init_identity(&identity);
  const std::unique_ptr<cairo_scaled_font_t, decltype(&cairo_scaled_font_destroy)> font(
      cairo_scaled_font_create(FaceOf(mFaces[face].get()), &size, &identity, Unhinted().get()),
      cairo_scaled_font_destroy);
  const cairo_glyph_t atPen{glyph, 0, 0};
  cairo_text_extents_t ink;
  cairo_scaled_font_glyph_extents(font.get(), &atPen, 1, &ink);
  // Glyphs without ink, such as a space, give an empty picture.
  if (ink.width <= 0 || ink.height <= 0) return {};

  // One pixel beyond the outline leaves room for soft edges.
  const double margin = outline + 1;
  // Rounds outwards to whole pixels. With bearing 1.5, ink width 8, shift 0.25 and outline 2 the
  // margin is 3, left is -2, the right edge 13 and the width 15.
  const int left = std::floor(ink.x_bearing + shiftX - margin), top = std::floor(ink.y_bearing - margin);
  Bitmap bitmap(static_cast<int>(std::ceil(ink.x_bearing + ink.width + shiftX + margin)) - left,
                static_cast<int>(std::ceil(ink.y_bearing + ink.height + margin)) - top);
  {
    // Cairo paints straight into the bitmap's pixels. The inner block ends painter and surface
    // before the bitmap is moved out, so all drawing has arrived by then.
    const Surface surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4),
        cairo_surface_destroy);
    const Painter painter(cairo_create(surface.get()), cairo_destroy);
    cairo_translate(painter.get(), shiftX - left, -top);
    cairo_set_scaled_font(painter.get(), font.get());
    cairo_set_source_rgb(painter.get(), 1, 1, 1);
    cairo_glyph_path(painter.get(), &atPen, 1);
    // Keeps the path, which the stroke below needs again.
    cairo_fill_preserve(painter.get());
    if (outline > 0) {
      // A stroke is centred on the edge, so only half its width lies outside the glyph; doubling
      // it gives the full outline.
      cairo_set_line_width(painter.get(), 2 * outline);
      cairo_set_line_join(painter.get(), CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(painter.get());
    }
  }
  return {std::move(bitmap), left, top};
}

}  // namespace pomble
