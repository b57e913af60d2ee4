#pragma once

#include <nlohmann/json_fwd.hpp>

#include "server/Request.h"
#include "server/TableSync.h"
#include "server/World.h"

namespace pomble::server {

/// Checks the session, runs the request's action inside the caller's transaction and returns the reply. Throws a
/// Refusal.
nlohmann::json Dispatch(World& world, const TableSync& sync, const Request& request);

}  // namespace pomble::server
