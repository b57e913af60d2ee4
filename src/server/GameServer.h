#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "model/Cipher.h"
#include "server/TableSync.h"
#include "server/World.h"
#include "server/store/Database.h"

namespace pomble::server {

class Player;

struct HttpReply {
  static constexpr int kOk = 200;
  static constexpr int kBadRequest = 400;
  static constexpr int kNotFound = 404;

  int status = kBadRequest;
  std::string body;
};

/// The game server without its network. Any thread may call it; actions run one at a time, each in a transaction
/// that is committed before its reply is returned.
class GameServer {
 public:
  static constexpr std::size_t kMaxBodyBytes = 64 * 1024;

  /// Throws StartError.
  explicit GameServer(ServerOptions options);

  /// Answers the body of a POST: a URL-encoded form whose field "data" is the enciphered request.
  HttpReply HandleForm(const std::string& body);

  /// Answers a deciphered request with the JSON text of its reply. Nothing when the text is no request at all.
  std::optional<std::string> Handle(std::string_view json);

  /// Changes an account outside any request. Throws std::out_of_range when there is no such account.
  void Edit(std::int64_t uid, const std::function<void(Player&)>& change);

  const GameTables& tables() const { return tables_; }

 private:
  DateTime Now() const;
  World CurrentWorld() { return {options_, tables_, bulletin_, database_, dice_, Now()}; }
  /// Runs `work` alone, in the current season, and commits unless it throws.
  void Transact(const std::function<void(World&)>& work);
  void Witness(CommitStage stage);

  const ServerOptions options_;
  const Cipher cipher_;
  const TableSync sync_;
  const GameTables tables_;
  const Bulletin bulletin_;

  std::mutex mutex_;
  Database database_;
  Dice dice_;
};

}  // namespace pomble::server
