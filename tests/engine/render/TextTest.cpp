/*
 * Checks that RichText::Parse turns markup into plain text plus a color and size for each
 * character, and that TextLayout::Shape turns a TextRequest into lines of glyphs. The layout tests
 * often shape a text once and feed the measured width or chosen font size into a second request,
 * so the expectations hold without fixed glyph measures.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace pomble {
namespace {

TEST(RichTextTest, ABrokenTagPrintsAsItStands) {
  for (const char* markup :
       {"a < b > c", "<color=#ff0000>open", "shut</color>", "<color=red>a</color>", "<color=#ff00>a</color>",
        "<size=0>a</size>", "<size=-3>a</size>", "<size=99999999999>a</size>", "<b>a</b>", "<size=20", "<"}) {
    EXPECT_EQ(RichText::Parse(markup).text, markup);
  }
  // The size pair closes first and is taken as a tag, which leaves the color pair crossing it, so
  // both halves of that pair stay in the text.
  EXPECT_EQ(RichText::Parse("<size=9><color=#ff0000>a</size></color>").text, "<color=#ff0000>a</color>");
  EXPECT_EQ(RichText::Parse("a\xff").text, "a\ufffd");
}

TEST(RichTextTest, TagsNest) {
  const RichText rich = RichText::Parse("a<color=#102030>b<size=15><color=#40506070>c</color>d</size></color>e");
  ASSERT_EQ(rich.text, "abcde");
  // Six digits get an opaque alpha, so 102030 becomes 0x102030ff, while eight digits carry their
  // own.
  EXPECT_EQ(rich.SpanAt(1).color, 0x102030ffu);
  EXPECT_EQ(rich.SpanAt(2).color, 0x40506070u);
  EXPECT_EQ(rich.SpanAt(3).color, 0x102030ffu);
  EXPECT_EQ(rich.SpanAt(3).size, 15);
  EXPECT_FALSE(rich.SpanAt(4).color || rich.SpanAt(4).size);
}

TEST(RichTextTest, AnEscapedNameCannotLeaveItsMarkup) {
  const std::string name = "</color><size=99>x</size>";
  const RichText rich = RichText::Parse("<color=#ff0000>" + RichText::Escape(name) + "</color>");
  EXPECT_EQ(rich.text, name);
  // The last character of the name is still red, so the closing tag inside the name did not end
  // the outer color.
  EXPECT_EQ(rich.SpanAt(name.size() - 1).color, 0xff0000ffu);
}

TEST(TextLayoutTest, ShrinksNoFurtherThanItMustOrMay) {
  TextRequest request{
      .markup = "Championship", .language = "en", .fontSize = 40, .wraps = true, .width = 150, .height = 50};
  EXPECT_FALSE(TextLayout::Shape(request)->fits) << "a split word does not count as fitting";

  request.minFontSize = 15;
  const auto fitted = TextLayout::Shape(request);
  EXPECT_TRUE(fitted->fits);
  EXPECT_EQ(fitted->lines.size(), 1u);
  // One size larger must overflow the 150 units on a single line, which shows that the shrinking
  // stopped at the largest size that fits.
  EXPECT_GT(TextLayout::Shape({.markup = request.markup, .language = "en", .fontSize = fitted->fontSize + 1})->width,
            150);

  request.width = 40;
  EXPECT_FALSE(TextLayout::Shape(request)->fits);
  EXPECT_EQ(TextLayout::Shape(request)->fontSize, 15);
}

TEST(TextLayoutTest, BreaksLinesAsEachLanguageDoes) {
  struct Case {
    const char *language, *text;
    int firstOfSecondLine;
  };
  // Five square characters fit a line; a full stop may not start one, and a Korean word stays whole.
  for (const auto& [language, text, firstOfSecondLine] :
       {Case{"zh-cn", "一二三四五六七", 5}, {"ja", "一二三四五。七", 4}, {"ko", "전투를 시작하자", 4}}) {
    // At size 20 five characters take 100 of the 105 units. The Japanese stop at index 5 would
    // start the second line, so the character at index 4 moves down with it.
    const auto layout =
        TextLayout::Shape({.markup = text, .language = language, .fontSize = 20, .wraps = true, .width = 105});
    ASSERT_EQ(layout->lines.size(), 2u) << text;
    EXPECT_EQ(layout->lines[1].glyphs.front().character, firstOfSecondLine) << text;
  }
}

TEST(TextLayoutTest, ATextGivenItsOwnWidthDoesNotWrap) {
  TextRequest request{.markup = "Win <size=31>3</size> battles 전투", .language = "en", .fontSize = 23, .wraps = true};
  // The measured width comes back as the limit, so a line exactly as wide as its box must still
  // fit, whatever rounding the mixed sizes bring.
  request.width = TextLayout::Shape(request)->width;
  EXPECT_EQ(TextLayout::Shape(request)->lines.size(), 1u);
}

TEST(TextLayoutTest, HanFormsFollowTheLanguageAndAMissingGlyphIsReported) {
  const auto bone = [](const char* language) {
    const TextLayout::Glyph glyph = TextLayout::Shape({.markup = "骨", .language = language})->lines[0].glyphs[0];
    return std::pair(glyph.face, glyph.index);
  };
  EXPECT_NE(bone("zh-cn").second, bone("zh-tw").second);
  EXPECT_NE(bone("zh-tw").first, bone("ja").first);
  EXPECT_FALSE(TextLayout::Shape({.markup = "Aé ㆍ▶ 한 あ 战 戰\n", .language = "en"})->lacksGlyph);
  EXPECT_TRUE(TextLayout::Shape({.markup = "\U0010fffd", .language = "en"})->lacksGlyph);
}

}  // namespace
}  // namespace pomble
