/*
 * Writes the sign-in state as JSON and encodes that text as Base64.
 */
#include "platform/SdkProtocol.h"

#include <openssl/evp.h>

#include "model/Json.h"

namespace pomble {

std::string SdkAuthState::ToBase64() const {
  const std::string json = WriteJson(*this);
  // Base64 makes 4 characters of every 3 bytes begun, so 10 bytes give 16. The encoder's closing
  // NUL lands on the string's own terminator.
  std::string text((json.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(json.data()),
                  static_cast<int>(json.size()));
  return text;
}

}  // namespace pomble
