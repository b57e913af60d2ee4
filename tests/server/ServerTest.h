/*
 * Provides the fixture that the server's tests share: a server in the same process, a clock that
 * stands still until a test moves it, and a client that calls the server directly. Start has to
 * run before the other helpers that use the server, since there is none until then. Reading the
 * account means logging in again, which also renews the session that the client keeps for later
 * requests.
 */
#pragma once

#include <gmock/gmock.h>

#include "server/Player.h"
#include "server/TestClient.h"
#include "server/rules/Totems.h"

namespace pomble::server {

using namespace std::chrono_literals;
using enum ServerState;

/// A server on the game's own tables, with a clock that the test moves and one signed-in client.
class ServerTest : public testing::Test {
 protected:
  void Start(Profile profile) {
    options.newAccounts = profile;
    // The clock reads the member on each call, so adding to now moves the server's time at once.
    options.clock = [this] { return now; };
    server.emplace(options);
    client.Login("me");
  }

  TestClient NewClient() {
    // The server is looked up when a request is sent, not here, so the client member can be built
    // before Start has created the server.
    return TestClient([this](const std::string& request) { return server->Handle(request).value(); });
  }

  const GameTables& tables() { return server->tables(); }
  int Config(ConfigType key) { return ConfigInt(tables(), key); }
  void Edit(const std::function<void(Player&)>& change) { server->Edit(client.uid, change); }

  /// The account as a fresh login shows it.
  ResLoginData State() { return client.Login("me"); }
  UserInfoRecord User() { return *State().userdata; }

  std::int64_t GiveTotem(int grade, TotemType part, int level = 1) {
    std::int64_t id = 0;
    Edit([&](Player& player) { id = server::GiveTotem(player, *DrawTotemKind(player, grade, part), level).ID; });
    return id;
  }

  ResEndPlayData Fight(int area, int stage, bool isWin, bool isTierUp = false, int coins = 0) {
    // A refused start is recorded as a failure, but the fight is still reported.
    EXPECT_EQ(client.Try("startplay", StartParams(area, stage, isTierUp)), Success);
    return client.Send<ResEndPlayData>("endplay", EndParams(area, stage, isWin ? 1 : 2, coins));
  }

  /// Expects that code, and that the account is as it was.
  void ExpectRefused(ServerState code, const std::string& action, const Params& params = {}) {
    const auto account = [this] {
      nlohmann::json login = client.LoginRaw("me");
      // The session id belongs to the login and not to the account, so it must not count as a
      // change.
      login.erase("sid");
      return login;
    };
    const nlohmann::json before = account();
    std::string request = action;
    for (const auto& [key, value] : params) request += fmt::format(" {}={}", key, value.text);
    EXPECT_EQ(client.Try(action, params), code) << request;
    // An empty patch means equal accounts; otherwise the failure shows just the members that
    // differ.
    EXPECT_EQ(nlohmann::json::diff(before, account()).dump(), "[]") << request;
  }

  // The order of the members matters: options reads the folder's path, and the server is destroyed
  // before its folder is removed.
  ScratchFolder folder;
  ServerOptions options = TestOptions(folder);
  DateTime now = *ParseDateTime("2030-05-08T12:00:00Z");
  std::optional<GameServer> server;
  TestClient client = NewClient();
};

inline std::string Joined(const auto& ids) { return fmt::format("{}", fmt::join(ids, ",")); }

}  // namespace pomble::server
