#pragma once

#include <string>

#include "engine/scene/Action.h"
#include "model/protocol/RequestType.h"
#include "model/protocol/ServerState.h"

namespace pomble {

/// One request. A resend uses the same record, so its callback runs once, when a reply finally comes.
struct RequestData {
  RequestType api = RequestType::None;
  std::string body;
  Action<ServerState> mResultCallback;
  /// The session that its body names.
  std::string sid;
  /// The code of its last reply.
  ServerState resultCode = ServerState::None;
};

}  // namespace pomble
