#pragma once

#include <string>
#include <string_view>

namespace pomble {

/// Both conversions take any bytes: what is malformed becomes U+FFFD.
std::string Utf8ToUtf16Le(std::string_view text);
std::string Utf16LeToUtf8(std::string_view bytes);

}  // namespace pomble
