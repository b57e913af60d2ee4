#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pomble {

/// Everything that decides where a text's glyphs go. Lengths are in the units of the font size.
struct TextRequest {
  std::string markup;
  /// A tag such as "ko", "ja", "zh-cn" or "zh-tw", which picks the forms of Han characters.
  std::string language;
  float fontSize = 24;
  float lineSpacing = 1;
  bool isRich = true;
  bool wraps = false;
  /// The box. Zero leaves a side unbounded.
  float width = 0, height = 0;
  /// If below `fontSize`, the text shrinks as far as this to fit the box.
  float minFontSize = 0;

  auto operator<=>(const TextRequest&) const = default;
};

/// A shaped text: lines of glyphs, measured from the top left corner with y down. Needs no GL.
struct TextLayout {
  struct Glyph {
    int face;
    unsigned index;
    /// The pen, from the start of the line's baseline.
    float x, y;
    float size;
    /// From a tag, as 0xRRGGBBAA.
    std::optional<uint32_t> color;
    /// How many characters of the text without its tags precede it.
    int character;
  };
  struct Line {
    std::vector<Glyph> glyphs;
    float width, baseline;
  };

  /// Recent results are remembered, so asking again is cheap.
  static std::shared_ptr<const TextLayout> Shape(const TextRequest& request);

  std::vector<Line> lines;
  float width = 0, height = 0;
  /// The size that best fit settled on.
  float fontSize = 0;
  /// Whether it stays in the box without a word being split.
  bool fits = true;
  bool lacksGlyph = false;
};

}  // namespace pomble
