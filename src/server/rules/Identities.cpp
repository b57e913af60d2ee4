/*
 * Handles the two ways into an account: platform sign-ins and the sessions that follow them. An
 * Identity reduces a sign-in to a platform number and a token hash, which the identities table
 * maps to an account. OpenSession adds a row and CheckSession compares against the newest one, so
 * the order of row ids decides which login is current. Tokens and session ids reach the database
 * only as hashes.
 */
#include "server/rules/Identities.h"

#include <nlohmann/json.hpp>

#include "server/Refusal.h"
#include "server/Secrets.h"
#include "server/store/Database.h"

namespace pomble::server {
namespace {

/// How many of an account's sessions are told that they were replaced, rather than that they are unknown.
constexpr int kSessionsKept = 8;

// Names must match exactly, capitals included; an unknown one is refused.
LoginPlatform PlatformNamed(std::string_view name) {
  if (name == "GOOGLE") return LoginPlatform::Google;
  if (name == "APPLE") return LoginPlatform::GameCenter;
  if (name == "FACEBOOK") return LoginPlatform::Facebook;
  Require(name == "GUEST");
  return LoginPlatform::Guest;
}

// Parsing runs without exceptions, so text that is no JSON object counts as the bare token itself.
// An object must hold a string "id_token" or it is refused.
std::string BareToken(std::string_view token) {
  const auto signIn = nlohmann::json::parse(token, nullptr, false);
  if (!signIn.is_object()) return std::string(token);
  Require(signIn.contains("id_token") && signIn.at("id_token").is_string());
  return signIn.at("id_token");
}

}  // namespace

Identity::Identity(LoginPlatform platform, std::string_view token) : platform_(static_cast<int>(platform)) {
  // Unwrapping comes before hashing, so both forms of one token give the same identity.
  const std::string bare = BareToken(token);
  Require(!bare.empty());
  tokenHash_ = Hash(bare);
}

Identity::Identity(std::string_view platformName, std::string_view token)
    : Identity(PlatformNamed(platformName), token) {}

std::optional<std::int64_t> Identity::FindOwner(Database& database) const {
  return database.First<std::int64_t>("SELECT uid FROM identities WHERE platform = ? AND token_hash = ?", platform_,
                                      tokenHash_);
}

void Identity::AssignTo(Database& database, std::int64_t uid) const {
  database.Run("REPLACE INTO identities VALUES (?, ?, ?)", platform_, tokenHash_, uid);
}

std::vector<int> LinkedPlatforms(Database& database, std::int64_t uid) {
  // An account can hold several identities on one platform, hence DISTINCT.
  return database.All<int>("SELECT DISTINCT platform FROM identities WHERE uid = ? ORDER BY platform", uid);
}

std::string OpenSession(Database& database, std::int64_t uid) {
  std::string sid = NewSessionId();
  database.Run("INSERT INTO sessions (uid, sid_hash) VALUES (?, ?)", uid, Hash(sid));
  // LIMIT -1 means no limit, so this deletes all but the account's newest eight: a ninth login
  // drops the oldest.
  database.Run(
      "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE uid = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      uid, kSessionsKept);
  return sid;
}

void CheckSession(Database& database, std::int64_t uid, std::string_view sid) {
  const auto newestFirst =
      database.All<std::string>("SELECT sid_hash FROM sessions WHERE uid = ? ORDER BY id DESC", uid);
  const auto session = std::ranges::find(newestFirst, Hash(sid));
  // This check must come first: with no sessions at all, begin equals end and the next check would
  // pass.
  Require(session != newestFirst.end());
  Require(session == newestFirst.begin(), ServerState::OtherLogin);
}

}  // namespace pomble::server
