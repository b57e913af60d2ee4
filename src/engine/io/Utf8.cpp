/*
 * Converts between UTF-8 and code points with GLib, and builds the length and capital functions on
 * that decoding, so they treat broken bytes as `CodePoints` does.
 */
#include "engine/io/Utf8.h"

#include <glib.h>

#include <array>

namespace pomble::Utf8 {

std::u32string CodePoints(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string decoded;
  while (!text.empty()) {
    // GLib reports a NUL within the given length as an error, so it is decoded here by hand. For
    // broken input it returns values that `g_unichar_validate` rejects.
    const gunichar point = text[0] == '\0' ? 0 : g_utf8_get_char_validated(text.data(), std::ssize(text));
    const bool isValid = g_unichar_validate(point);
    decoded += isValid ? point : kReplacement;
    text.remove_prefix(isValid ? g_unichar_to_utf8(point, nullptr) : 1);
  }
  return decoded;
}

std::string Encode(char32_t codePoint) {
  // GLib may need up to six bytes and adds no terminator; the returned length marks the end.
  std::array<char, 6> bytes{};
  return {bytes.data(), static_cast<size_t>(g_unichar_to_utf8(codePoint, bytes.data()))};
}

std::string Encode(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t point : codePoints) text += Encode(point);
  return text;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  // Code points above U+FFFF take a surrogate pair: "a😀" counts 1 + 2 = 3.
  for (const char32_t point : CodePoints(text)) length += point > 0xFFFF ? 2 : 1;
  return length;
}

std::string ToUpper(std::string_view text) {
  std::u32string points = CodePoints(text);
  for (char32_t& point : points) point = g_unichar_toupper(point);
  return Encode(points);
}

bool IsLetterOrDigit(char32_t codePoint) { return g_unichar_isalpha(codePoint) || g_unichar_isdigit(codePoint); }

}  // namespace pomble::Utf8
