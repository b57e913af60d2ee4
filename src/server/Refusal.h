#pragma once

#include "model/protocol/ServerState.h"

namespace pomble::server {

/// Thrown to turn a request down. Its transaction is rolled back and the reply carries only the code.
struct Refusal {
  ServerState code;
};

/// The default code suits whatever an honest, up-to-date client never asks for: it makes the client log in again.
inline void Require(bool condition, ServerState otherwise = ServerState::WrongRequest) {
  if (!condition) throw Refusal{otherwise};
}

/// Passes on a pointer or optional that holds something, and refuses the request otherwise.
template <class Handle>
Handle Found(Handle handle, ServerState otherwise = ServerState::WrongRequest) {
  Require(static_cast<bool>(handle), otherwise);
  return handle;
}

}  // namespace pomble::server
