/*
 * Checks how the client meets each result code that refuses a request. The table pairs a code with
 * its text, whether the dialog can be dismissed, and the effect of Yes. Refuse sends a real
 * request to a scripted server, and hooks write what happens into the shared string effects, which
 * is compared at the end. Separate tests cover a full inventory and hooks whose screen is gone.
 */
#include "game/core/SUtil.h"
#include "game/data/Data_TotemInven.h"
#include "game/net/FailureHooks.h"
#include "game/net/NetTest.h"
#include "game/net/ScriptedServer.h"
#include "game/ui/ModuleLoading.h"
#include "platform/Handset.h"

namespace pomble {
namespace {

using enum ServerState;
using testing::ElementsAre;

struct Case {
  int code;
  /// A key of the server's texts; a negative one is a packaged text, and 0 the server's own message.
  int textKey;
  // Whether Escape leaves the dialog open, so that the player has to answer it.
  bool isForced;
  /// What Yes does; "toast" for a code that gets no dialog.
  std::string effect;
};

constexpr int kUnknownCode = 999;

// Reading a row: code 9 shows text 172, Escape closes it, and Yes leads to the coin page. Code 7
// shows packaged text 8, stays open on Escape, and Yes opens a page and then quits.
const Case kCases[] = {{2, -9, true, "resend"},
                       {3, -19, true, "title"},
                       {4, 167, false, "toast"},
                       {5, -20, false, "toast"},
                       {6, 169, false, "toast"},
                       {7, -8, true, "page quit"},
                       {8, 0, true, "quit"},
                       {9, 172, false, "coins"},
                       {10, -9, true, "resend"},
                       {11, 177, true, "quit"},
                       {12, 178, false, ""},
                       {13, 174, false, "materials"},
                       {14, 173, false, "gems"},
                       {15, -9, true, "resend"},
                       {16, 175, false, "toast"},
                       {17, -9, true, "resend"},
                       {18, 764, false, "tokens"},
                       {51, 166, false, "toast"},
                       {52, 166, false, "toast"},
                       {53, -9, true, "resend"},
                       {54, -9, true, "resend"},
                       {101, -9, true, "resend"},
                       {102, -9, true, "resend"},
                       {103, 784, true, ""},
                       {201, -1003, false, ""},
                       {202, -1004, false, ""},
                       {203, -1004, false, ""},
                       {204, -1005, false, ""},
                       {kUnknownCode, -9, true, "resend"}};

class CommonFailTest : public NetTest, public testing::WithParamInterface<Case> {
 protected:
  // Each hook is bound to the screen node, so destroying that node is enough to silence them all.
  CommonFailTest() {
    FailureHooks::moveShortcut = {screen,
                                  [this](ShortcutType to) { Note(to == ShortcutType::Store_Coin ? "coins" : "gems"); }};
    FailureHooks::showStore = {
        screen, [this](StoreCategory page) { Note(page == StoreCategory::Material ? "materials" : "?"); }};
    FailureHooks::showBuyPvPToken = {screen, [this] { Note("tokens"); }};
    FailureHooks::refreshStatus = {screen, [this] { Note("refresh"); }};
    NetworkConfig::STORE_URL = "https://store.example/";
    Handset::urlOpener = [this](const std::string&) { Note("page"); };
  }
  // The opener is static and captures this fixture, so it must be cleared before the fixture goes.
  ~CommonFailTest() override { Handset::urlOpener = nullptr; }

  void Note(const std::string& what) { effects += (effects.empty() ? "" : " ") + what; }

  // Only one refusal is queued. If Yes repeats the request, the empty queue answers with a bare
  // success, and the callback then notes "resend".
  void Refuse(int code) {
    server.Reply(fmt::format(R"({{"resultCode":{},"stateMsg":"Back at noon"}})", code));
    APIConnecter::GetCoin(WhileBusy(Unowned([this] { Note("resend"); })));
    Simulate(0.5f);
  }

  // Built after the base class has started the services with port 1, so the address this server
  // sets is the one in force.
  ScriptedServer server;
  Ref<Node> screen = Node::Create("screen");
  std::string effects;
};

TEST_P(CommonFailTest, ReachesItsMessageAndItsEffect) {
  const auto& [code, key, isForced, effect] = GetParam();
  const std::string text = key == 0 ? "Back at noon" : key < 0 ? ModuleText::GetLocal(-key) : ModuleText::Get(key);
  ASSERT_FALSE(text.empty());
  Refuse(code);
  if (effect == "toast") {
    EXPECT_THAT(toasts(), ElementsAre(text));
    EXPECT_FALSE(isAsking());
    return;
  }
  EXPECT_THAT(question(), testing::StartsWith(SUtil::BreakLines(text)));

  // An optional dialog closes here, so the request is refused again to have a Yes to press. A
  // forced one is still open from the first refusal.
  PressKey(Key::Escape);
  Simulate(0.5f);
  ASSERT_EQ(isAsking(), isForced);
  if (!isForced) Refuse(code);
  Answer("btnYes");
  // Quitting and the title scene have no hook and are looked up afterwards, which is why "quit"
  // follows "page" in the row for code 7.
  if (Engine::isQuitting()) Note("quit");
  if (SimulateUntil([] { return Scenes::currentName() == "Title"; })) Note("title");
  EXPECT_EQ(effects, effect);
}

INSTANTIATE_TEST_SUITE_P(Codes, CommonFailTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::to_string(param.param.code); });

TEST_F(CommonFailTest, AFullInventoryOffersToGrowAndPassesOnARefusal) {
  const auto row = Data_TotemInven::list().front();
  // Puts the player exactly at the size from which this row grows. The dialog shows both sizes
  // doubled, so 10 to 15 would read as 20 to 30.
  SignIn().Inven = row->BeforeInven;
  APIConnecter::CommonFail(MaxInven);
  EXPECT_THAT(question(), testing::ContainsRegex(fmt::format(" {} .* {} to {} ", row->NeedGem, row->BeforeInven * 2,
                                                             row->AfterInven * 2)));
  Answer("btnYes");
  EXPECT_EQ(effects, "refresh");

  APIConnecter::CommonFail(MaxInven);
  // This time the first Yes is refused for lack of gems, which opens a second dialog, and the
  // second Yes follows its shortcut.
  server.Reply(NeedGem);
  Answer("btnYes");
  Answer("btnYes");
  EXPECT_EQ(effects, "refresh gems");
}

TEST_F(CommonFailTest, AButtonWhoseScreenIsGoneDoesNothing) {
  screen->Destroy();
  for (const ServerState code : {NeedMat, NeedToken}) {
    APIConnecter::CommonFail(code);
    Answer("btnYes");
  }
  EXPECT_EQ(effects, "");
}

}  // namespace
}  // namespace pomble
