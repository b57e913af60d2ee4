#pragma once

#include <string>

namespace pomble {

/// Makes the SDK bridge, the server's client and the sign-in manager, which last for as long as the engine does.
void StartServices(const std::string& serverUrl);

}  // namespace pomble
