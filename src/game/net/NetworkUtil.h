#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Cipher.h"

namespace pomble {

/// The game's one cipher, for requests, replies and stored settings.
class NetworkUtil {
 public:
  static std::string EncryptString(std::string_view text) { return cipher().EncryptString(text); }
  /// Nothing when the text cannot be deciphered.
  static std::optional<std::string> DecryptString(std::string_view text) { return cipher().DecryptString(text); }

 private:
  static const Cipher& cipher() {
    static const Cipher instance;
    return instance;
  }
};

}  // namespace pomble
