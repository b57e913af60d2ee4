#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Graphic.h"

namespace pomble {

struct TextLayout;

/// Words within its node's rectangle. It knows the tags <color=#RRGGBB[AA]> and <size=N>; anything else prints as it
/// stands.
///
/// Attributes: `text`, `fontSize` (24), `align` (a side or corner; the centre by default), `wrap` (true),
/// `minFontSize` (shrinks as far as that to fit; 15 by default, 0 for never), `lineSpacing` (a factor), `outline` (a
/// colour), `outlineWidth` (by default it follows the font size), `shadow` (a colour), `rich` (true).
class Text : public Graphic {
 public:
  /// Chooses the fonts and Han forms of all texts: "en", "ko", "ja", "zh-cn" or "zh-tw".
  static void SetLanguage(std::string_view language);
  /// Makes any tags in `text` print as they stand, for players' names inside markup.
  static std::string Literal(std::string_view text);

  const std::string& text() const { return mText; }
  void SetText(std::string text);
  /// What the text needs at its full font size: the width unwrapped, the height within the node's width.
  float preferredWidth();
  float preferredHeight();
  /// Where its lines stand as drawn, shrunk to fit, in the node's own units; the outline included.
  Rect drawnRect();
  /// Without its tags.
  std::string plainText() const;
  int characterCount();
  /// Whether it fails to fit its rectangle or lacks a glyph.
  bool Overflows();
  void Draw(Painter& painter) override;

  float fontSize = 24;
  float minFontSize = 15;
  /// 0..1 from the lower left.
  Vec2 align{0.5f, 0.5f};
  float lineSpacing = 1;
  bool wrap = true;
  bool rich = true;
  Color outline = kClear;
  float outlineWidth = 0;
  Color shadow = kClear;
  /// Shows only the first so many characters, to type a text out; negative for all.
  int visibleCharacters = -1;

 private:
  void Bind(Binder& bind) override;
  std::shared_ptr<const TextLayout> Shape(Vec2 box, float smallest) const;
  float outlineSpread(const TextLayout& layout) const;

  std::string mText;
};

}  // namespace pomble
