/*
 * Turns a request answered by callback into a call that returns on success and throws otherwise.
 */
#include "drive/Requests.h"

#include "drive/Player.h"

namespace pomble::drive {

void Ask(Session& session, std::string_view what, const std::function<void(APIConnecter::Callback)>& request) {
  // Shared with the callback, so an answer after the wait has ended still has a place to go.
  const auto reply = std::make_shared<std::optional<ServerState>>();
  request(Unowned([reply](ServerState state) { *reply = state; }));
  session.RunUntil([&] { return reply->has_value(); }, Player::kPatience);
  if (!*reply) throw Failure(fmt::format("no answer came about {}", what));
  if (**reply != ServerState::Success)
    throw Failure(fmt::format("the server refused {}: {}", what, static_cast<int>(**reply)));
}

}  // namespace pomble::drive
