#pragma once

#include <functional>

#include "drive/Session.h"
#include "game/net/APIConnecter.h"

namespace pomble::drive {

/// Makes a request and runs frames until it is answered. Throws Failure, naming `what`, unless it has succeeded.
void Ask(Session& session, std::string_view what, const std::function<void(APIConnecter::Callback)>& request);

}  // namespace pomble::drive
