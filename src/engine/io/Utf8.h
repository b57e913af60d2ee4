#pragma once

#include <string>
#include <string_view>

namespace pomble::Utf8 {

/// Decodes the text. Each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string CodePoints(std::string_view text);

std::string Encode(char32_t codePoint);
std::string Encode(std::u32string_view codePoints);

/// The length in UTF-16 units, in which limits on names and comments are counted.
int Utf16Length(std::string_view text);

/// Each letter as its capital, whatever the locale.
std::string ToUpper(std::string_view text);

/// Whether it is a letter or a decimal digit of any script.
bool IsLetterOrDigit(char32_t codePoint);

}  // namespace pomble::Utf8
