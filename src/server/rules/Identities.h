#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/protocol/ProtocolEnums.h"

namespace pomble::server {

class Database;

/// Someone's sign-in on one platform. Only the hash of its token is kept.
class Identity {
 public:
  /// `token` is the bare id token, or the sign-in's JSON text that holds it as "id_token".
  Identity(LoginPlatform platform, std::string_view token);
  /// The same for a platform given by name, such as "GOOGLE".
  Identity(std::string_view platformName, std::string_view token);

  std::optional<std::int64_t> FindOwner(Database& database) const;
  /// Takes the identity from any account that had it.
  void AssignTo(Database& database, std::int64_t uid) const;

 private:
  int platform_;
  std::string tokenHash_;
};

/// The LoginPlatform numbers that lead to an account.
std::vector<int> LinkedPlatforms(Database& database, std::int64_t uid);

/// Starts a session, which replaces the account's others, and returns its id.
std::string OpenSession(Database& database, std::int64_t uid);

/// Refuses unless `sid` is the account's current session: with OtherLogin when a later login has replaced it.
void CheckSession(Database& database, std::int64_t uid, std::string_view sid);

}  // namespace pomble::server
