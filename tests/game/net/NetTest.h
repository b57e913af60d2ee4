#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "engine/io/Assets.h"
#include "engine/io/Http.h"
#include "game/net/APIConnecter.h"
#include "game/net/NetworkConfig.h"
#include "game/net/QBP.h"
#include "game/net/Services.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleToast.h"
#include "model/Cipher.h"
#include "platform/LocalSdk.h"
#include "server/LocalServer.h"
#include "support/ShellTest.h"

namespace pomble {

/// A world with the client and the bridge, on a virtual clock. Each test starts the server that it needs.
class NetTest : public ShellTest {
 protected:
  NetTest() {
    using namespace std::chrono_literals;
    Clock::UseVirtual(std::chrono::sys_days(2027y / 3 / 1) + 9h);
    Http::SetLockstep(true);
    Http::SetFaultHook(nullptr);
    LocalSdk::isLockstep = true;
    GameManager::isLogin = false;
    APIConnecter::onRequestDropped.Clear();
    StartServices("http://127.0.0.1:1");
    Frames(1);
  }

  /// On the port that it had before, if it has run.
  void StartRealServer(server::Profile profile = server::Profile::Veteran) {
    realServer.emplace(server::ServerOptions{.dataFolder = DataFolder::Path("server"),
                                             .tablesFolder = Assets::Path("tables"),
                                             .port = mPort,
                                             .cipherPassword = Cipher::ConfiguredPassword(),
                                             .testPurchases = true,
                                             .newAccounts = profile,
                                             .clock = Clock::Now,
                                             .seed = 1});
    mPort = realServer->port();
    NetworkConfig::SetServerUrl(realServer->url());
  }

  /// A callback that adds its code to `answers`.
  APIConnecter::Callback Noting() {
    return Unowned([this](ServerState state) { answers.push_back(state); });
  }

  /// Calls an action and waits for its code.
  template <class Function, class... Args>
  ServerState Call(Function action, const Args&... args) {
    answers.clear();
    action(args..., Noting());
    return SimulateUntil([this] { return !answers.empty(); }, 1) ? answers.front() : ServerState::None;
  }

  ServerState LogIn(const std::string& token = "kim") { return Call(APIConnecter::Login, LoginPlatform::Guest, token); }

  static bool isAsking() { return DialogCommon::instance()->isShow(); }
  static std::string question() { return DialogCommon::instance()->node().Find("txtDesc")->Get<Text>()->text(); }

  /// Presses a button of the message box and lets it close.
  void Answer(std::string_view button) {
    ASSERT_TRUE(isAsking());
    Simulate(0.3f);
    Tap(DialogCommon::instance()->node().Find(button));
    Simulate(0.4f);
  }

  static std::vector<std::string> toasts() {
    std::vector<std::string> texts;
    for (const auto& text : Overlay("moduleToast")->GetAllInChildren<Text>(false)) texts.push_back(text->text());
    return texts;
  }

  static LocalSdk& sdk() { return QBP::Instance->sdk(); }

  std::vector<ServerState> answers;
  std::optional<server::LocalServer> realServer;

 private:
  int mPort = 0;
};

}  // namespace pomble
