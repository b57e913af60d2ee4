/*
 * Produces fixed-length lowercase hexadecimal text: 64 digits for a SHA-256 digest, 32 for a
 * random session id.
 */
#include "server/Secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace pomble::server {

std::string Hash(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string NewSessionId() {
  std::array<unsigned char, 16> bytes{};
  // Failure shows only in the result; unchecked, the id could be made from the zeroed buffer.
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system gave no random bytes");
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace pomble::server
