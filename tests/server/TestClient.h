/*
 * Builds requests, carries them to a server and turns the replies into typed data. A transport
 * function hides whether the server is called directly or over HTTP, so the same client serves
 * both. A login stores the account and session ids, and later requests send them along. The free
 * functions at the end build the parameters of common requests.
 */
#pragma once

// A bare client for tests, benchmarks and fuzzing: it speaks the protocol and knows no rules.

#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "model/Cipher.h"
#include "model/Json.h"
#include "model/protocol/Responses.h"
#include "server/GameServer.h"

namespace pomble::server {

/// A folder that is removed with this object.
struct ScratchFolder {
  ScratchFolder() {
    // The template's last six characters are replaced in place by mkdtemp, which is why it gets
    // the string's own buffer.
    std::string pattern = std::filesystem::temp_directory_path() / "pomble-server-XXXXXX";
    path = mkdtemp(pattern.data());
  }
  // A copy would remove the folder while the other object still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};

/// For a program that runs in the repository's root.
inline ServerOptions TestOptions(const ScratchFolder& folder, Profile profile = Profile::New) {
  // The fixed seed makes random draws repeat from run to run. The path of the tables is relative,
  // hence the need to run in the root.
  return {.dataFolder = folder.path,
          .tablesFolder = "assets/tables",
          .testPurchases = true,
          .newAccounts = profile,
          .seed = 1};
}

/// A request value, from a text or a number.
struct Value {
  // The constructors are implicit so that a braced list of parameters can mix texts and numbers. A
  // bool takes the integral one and becomes 1 or 0.
  Value(const char* value) : text(value) {}
  Value(std::string value) : text(std::move(value)) {}
  Value(std::integral auto value) : text(std::to_string(value)) {}

  std::string text;
};

using Params = std::map<std::string, Value>;

class TestClient {
 public:
  /// Takes a request's JSON text and returns the reply's. Throws NoAnswer.
  using Transport = std::function<std::string(const std::string&)>;
  struct NoAnswer : std::exception {};

  explicit TestClient(Transport transport) : transport_(std::move(transport)) {}

  // Keeps a reference, so the server must outlive every client that uses this transport.
  static Transport Direct(GameServer& server) {
    return [&server](const std::string& request) { return server.Handle(request).value(); };
  }

  static Transport OverHttp(int port) {
    return [port, cipher = Cipher()](const std::string& request) {
      // Each request opens its own connection, so calls share no connection state.
      httplib::Client http("127.0.0.1", port);
      http.set_tcp_nodelay(true);
      const auto response = http.Post("/game/action", httplib::Params{{"data", cipher.EncryptString(request)}});
      // A failed connection and a status other than OK both end as NoAnswer, before an attempt to
      // decrypt the body.
      if (!response || response->status != HttpReply::kOk) throw NoAnswer();
      return cipher.DecryptString(response->body).value();
    };
  }

  nlohmann::json SendRaw(const std::string& action, const Params& params = {}) {
    nlohmann::json body = {{"action", action}, {"uid", std::to_string(uid)},
                           {"sid", sid},       {"mainVer", "1"},
                           {"subVer", "0"},    {"lang", "US"}};
    // Parameters come after the common members and replace those of the same name, so a test can
    // send a wrong uid or sid. All of them travel as text.
    for (const auto& [key, value] : params) body[key] = value.text;
    // Bytes that are not valid UTF-8 are replaced; by default the library would throw while
    // writing them.
    return nlohmann::json::parse(transport_(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
  }

  template <class Reply = ResUserInfoData>
  Reply Send(const std::string& action, const Params& params = {}) {
    return FromJson<Reply>(SendRaw(action, params));
  }

  ServerState Try(const std::string& action, const Params& params = {}) {
    // Reads just the part common to replies, so it suits actions whose own data does not matter.
    return Send<ResponseData>(action, params).resultCode;
  }

  nlohmann::json LoginRaw(const std::string& token, int platform = 1) {
    nlohmann::json reply = SendRaw("login", {{"platform", platform}, {"token", token}});
    // Later requests act for this account. A reply without these members throws here, and logging
    // in with another token switches the client to that account.
    uid = reply.at("uid");
    sid = reply.at("sid");
    return reply;
  }

  ResLoginData Login(const std::string& token, int platform = 1) {
    return FromJson<ResLoginData>(LoginRaw(token, platform));
  }

  std::int64_t uid = 0;
  std::string sid = "0";

 private:
  Transport transport_;
};

inline Params StartParams(int area, int stage, bool isTierUp = false) {
  return {{"areaid", area}, {"stageid", stage}, {"selectfighter", 1}, {"tribeId", 1}, {"tierup", isTierUp}};
}

/// What both ends of play report of a fight in which item 7 was used twice.
inline Params FightReport(Params params, int coins) {
  // Doubled braces stand for single ones in the format, so 7 coins give {"1":7}. A key that is
  // already in params keeps its value.
  params.emplace("getitem", fmt::format(R"({{"1":{}}})", coins));
  params.emplace("ingamestats", R"({"itemUseCounts":{"7":2},"playTimeSeconds":12.0})");
  return params;
}

inline Params EndParams(int area, int stage, int winner = 1, int coins = 0) {
  // A winner of 1 is a win for the player, and Fight sends 2 for a loss.
  return FightReport({{"areaid", area}, {"stageid", stage}, {"winfighter", winner}}, coins);
}

inline Params EndPvPParams(bool isWin, int coins = 0) { return FightReport({{"winplayer", isWin ? 1 : 2}}, coins); }

inline Params InvoiceParams(const std::string& product, const std::string& order) {
  // The receipt follows from the order, so repeating an order repeats its receipt too.
  return {{"product", "com.quorbit.pomble." + product}, {"orderid", order}, {"receipt", "receipt-" + order}};
}

}  // namespace pomble::server
