#include "model/Cipher.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const pomble::Cipher cipher;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  cipher.DecryptString(bytes);

  // One pass makes any bytes proper text, which must then come back unchanged.
  const std::string text = cipher.DecryptString(cipher.EncryptString(bytes)).value();
  if (cipher.DecryptString(cipher.EncryptString(text)) != text) std::abort();
  return 0;
}
