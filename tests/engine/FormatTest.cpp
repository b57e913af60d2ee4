/*
 * Compares tables of inputs with expected results for three helpers: number and text formatting in
 * the notation of .NET format strings, UTF-8 decoding, and the language named by a locale.
 */
#include <gtest/gtest.h>

#include "engine/io/Device.h"
#include "engine/io/Format.h"

namespace pomble {
namespace {

TEST(Format, FillsFields) {
  enum class Grade { Rare = 2 };
  // Padding does not count the sign, so -7 under D3 gives -007, and a result that rounds to zero
  // loses it. 9007199254740993 is 2^53 + 1, which a double cannot hold, so integers must not pass
  // through one. In the last case the inserted text looks like a field and is not filled again.
  const std::pair<std::string, const char*> cases[] = {
      {Format("{1} {0} {1}", "a", std::string("b")), "b a b"},
      {Format("{0:D2}:{1:D2} {2:d} {3:D3}", 5, 123, 0, -7), "05:123 0 -007"},
      {Format("{0:N0} {1:N0} {2:N0}", 999, -123456, int64_t{9007199254740993}), "999 -123,456 9,007,199,254,740,993"},
      {Format("{0:F0} {1:F1} {2:F2} {3:F1}", 99.6f, 2, 0.5, -0.01f), "100 2.0 0.50 0.0"},
      {Format("{0:0.0} {1:0.##} {2:0.##} {3:#,##0}", 1.26f, 1.5f, 10, 1234.4), "1.3 1.5 10 1,234"},
      {Format("{0} {1} {2} {3}", 0.7f * 1000, 1.f / 3, -0.f, 0.1 + 0.2), "700 0.3333333 0 0.3"},
      {Format("{{{0}}} {0:D}", Grade::Rare), "{2} 2"},
      {Format("{0}", "{0}"), "{0}"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, PrintsBadFieldsAsTheyStand) {
  // There is one argument, so {1} is already out of range.
  for (const char* pattern : {"{", "}", "{}", "{0", "{1}", "{-1}", "{x}", "{0:Q}", "{0:D999999999}", "a{ 0}"}) {
    EXPECT_EQ(Format(pattern, 1), pattern);
  }
  // The brace that opens no valid field stays as text, and the field after it is still filled.
  EXPECT_EQ(Format("{oops {0}", 1), "{oops 1");
}

TEST(Utf8, DecodesCountsAndClassifies) {
  EXPECT_EQ(Utf8::Encode(Utf8::CodePoints("a한😀")), "a한😀");
  // One unit each for the first two characters and a surrogate pair for the last: 1 + 1 + 2.
  EXPECT_EQ(Utf8::Utf16Length("a한😀"), 4);
  // Each undecodable byte gets its own replacement: one for FF, two for the sequence that is cut
  // short.
  EXPECT_EQ(Utf8::CodePoints("\xFFz\xE3\x81"), U"\uFFFDz\uFFFD\uFFFD");
  for (const char32_t point : std::u32string(U"a7é한あ漢")) EXPECT_TRUE(Utf8::IsLetterOrDigit(point));
  for (const char32_t point : std::u32string(U" _<。😀")) EXPECT_FALSE(Utf8::IsLetterOrDigit(point));
}

TEST(Device, TellsTheLanguageOfALocale) {
  using enum SystemLanguage;
  // The language part is compared whole, so kok is not taken for ko. The region decides the script
  // of zh, which stays plain Chinese without one.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"ko_KR.UTF-8", Korean},       {"kok_IN", Unknown}, {"ja", Japanese},    {"zh_CN.GBK", ChineseSimplified},
      {"zh_HK", ChineseTraditional}, {"zh", Chinese},     {"C.UTF-8", Unknown}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(Device::LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace pomble
