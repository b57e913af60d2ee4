#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pomble {

/// The cipher of requests, replies and stored settings: UTF-16LE text under Triple DES (ECB, PKCS#7), in Base64.
/// The format is fixed by the protocol. It hides text from a glance and is no substitute for TLS.
class Cipher {
 public:
  /// Derives the key, which is slow: keep the object. Any thread may use it.
  explicit Cipher(std::string_view password = ConfiguredPassword());

  /// POMBLE_CIPHER_PASSWORD from the environment, else the build setting of that name.
  static std::string ConfiguredPassword();

  /// Takes UTF-8; a byte that is none becomes U+FFFD.
  std::string EncryptString(std::string_view text) const;
  /// Nothing when `base64` is no cipher text under this key.
  std::optional<std::string> DecryptString(std::string_view base64) const;

 private:
  std::string key_;
};

}  // namespace pomble
