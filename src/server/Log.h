#pragma once

#include <string_view>

namespace pomble::server {

/// Writes a line to stderr. Tokens, session ids and receipts must never be passed.
void Log(std::string_view message);

}  // namespace pomble::server
