#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Enums.h"
#include "server/ServerOptions.h"

namespace pomble::server {

/// The game server, answering over HTTP on its own threads for as long as this object lives.
class LocalServer {
 public:
  /// Returns once requests are being answered. Throws StartError when the data folder is in use, the database is
  /// damaged or newer than this program, the assets cannot be read or the address is taken.
  explicit LocalServer(const ServerOptions& options);
  /// Finishes the requests in hand, then stops.
  ~LocalServer();

  /// Where clients post, such as "http://127.0.0.1:3316/game/action".
  const std::string& url() const;
  int port() const;

  /// Turns an existing account into a veteran. Its client sees that at its next login.
  void MakeVeteran(std::int64_t uid);
  /// Sets how much of a currency an account holds. Its client sees that at its next login.
  void SetBalance(std::int64_t uid, RewardType currency, int amount);
  /// Clears those bits of the lessons that an account has been given.
  void ForgetLessons(std::int64_t uid, int lessons);
  /// Puts every quest in progress, whatever the day's draw gave the account. Its client sees that at its next login.
  void OpenAllQuests(std::int64_t uid);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pomble::server
