#pragma once

#include <optional>
#include <string_view>

#include "model/protocol/RequestType.h"
#include "model/protocol/ServerState.h"

namespace pomble {

/// Reads the deciphered reply to an action, brings the caches up to date and answers its result code. The whole text
/// is read first: one that is not the action's record changes nothing, and there is no code then.
std::optional<ServerState> ApplyReply(RequestType action, std::string_view reply);

}  // namespace pomble
