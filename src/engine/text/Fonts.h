#pragma once

#include <pango/pango.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace pomble {

struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

/// A white picture of a glyph, and where its top left corner lies from the pen, y down.
struct GlyphPicture {
  Bitmap bitmap;
  int offsetX = 0, offsetY = 0;
};

/// The game's two typefaces: a round display face for Latin and Japanese, and a bold sans for all that it lacks.
/// They are opened on first use.
class Fonts {
 public:
  static Fonts& instance();

  /// A layout whose metrics are unhinted, so that it holds at any scale. `language` is a tag such as "zh-tw".
  GObjectPtr<PangoLayout> NewLayout(const std::string& language);
  /// Adds attributes that give each character of `text` its typeface.
  void ChooseFaces(const std::string& text, std::string_view language, PangoAttrList* attributes);

  /// A small number that stands for the font's face at any size.
  int FaceId(PangoFont* font);
  /// `outline` is how far, in pixels, the shape is spread with round joins; `shiftX` is a fraction of a pixel.
  GlyphPicture Rasterize(int face, unsigned glyph, float pixelSize, float outline, float shiftX) const;

 private:
  Fonts();
  bool DisplayFaceHas(gunichar character) const;

  GObjectPtr<PangoFontMap> mFontMap;
  GObjectPtr<PangoContext> mContext;
  GObjectPtr<PangoFont> mDisplayFont;
  /// The first font met of each face.
  std::vector<GObjectPtr<PangoFont>> mFaces;
};

}  // namespace pomble
