#pragma once

#include <string>
#include <string_view>

namespace pomble::server {

/// SHA-256 in hexadecimal. Tokens and session ids are random and long, so they need no salt or stretching.
std::string Hash(std::string_view text);

/// 128 bits from the system's generator, in hexadecimal.
std::string NewSessionId();

}  // namespace pomble::server
