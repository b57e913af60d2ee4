#include "model/Utf16.h"

#include <iconv.h>

#include <memory>
#include <stdexcept>

namespace pomble {

namespace {

/// Converts between encodings, writing `replacement` for each unit of `unitSize` bytes that is malformed.
std::string Convert(std::string_view input, const char* from, const char* to, std::size_t unitSize,
                    std::string_view replacement) {
  const iconv_t opened = iconv_open(to, from);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv reports failure so
  if (opened == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("This system cannot convert UTF-16");
  const std::unique_ptr<void, decltype(&iconv_close)> converter(opened, iconv_close);

  // No byte more than doubles, in either direction; a last odd byte may become three.
  std::string output(input.size() * 2 + 1, '\0');
  char* in = const_cast<char*>(input.data());
  char* out = output.data();
  std::size_t inLeft = input.size();
  std::size_t outLeft = output.size();
  while (inLeft > 0 && iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
    const std::size_t skipped = std::min(unitSize, inLeft);
    in += skipped;
    inLeft -= skipped;
    const std::size_t written = replacement.copy(out, outLeft);
    out += written;
    outLeft -= written;
  }
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

std::string Utf8ToUtf16Le(std::string_view text) { return Convert(text, "UTF-8", "UTF-16LE", 1, "\xFD\xFF"); }

std::string Utf16LeToUtf8(std::string_view bytes) { return Convert(bytes, "UTF-16LE", "UTF-8", 2, "\uFFFD"); }

}  // namespace pomble
