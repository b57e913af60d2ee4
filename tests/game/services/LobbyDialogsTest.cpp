/*
 * Runs the lobby scene against a local game server and checks its notices, mail, review request,
 * toasts, settings and exit dialog. The fixture starts the server, logs a guest in and builds the
 * scene; tests then press buttons by node path and look at what is shown, stored or opened.
 * Addresses the game opens are caught in `opened`. Notice pictures come from PictureServer, a
 * small web server on its own thread. Dialogs, toasts and the panel stack live in shared static
 * state, so the steps within a test build on one another.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <set>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/io/Assets.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Http.h"
#include "game/core/PrefsHelper.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/net/NetworkConfig.h"
#include "game/net/Services.h"
#include "game/services/DialogMail.h"
#include "game/services/DialogNotice.h"
#include "game/services/DialogReview.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleToast.h"
#include "game/ui/ResourceGainEffect.h"
#include "model/Cipher.h"
#include "platform/Handset.h"
#include "server/LocalServer.h"
#include "support/ShellTest.h"
#include "support/StandInOpener.h"

namespace pomble {
namespace {

using namespace testing;

/// Serves a picture 4 pixels wide, the same with too much after it, and a text.
class PictureServer {
 public:
  PictureServer() {
    // 32 bytes are 4 by 2 pixels of 4 bytes each, all white.
    Picture{4, 2, std::vector<uint8_t>(32, 255)}.SavePng(DataFolder::Path("picture.png"));
    const std::string png = DataFolder::Read("picture.png").value();
    // The large body begins with a valid picture, so its 5 MiB of trailing spaces are the only
    // reason to refuse it. The text is sent as image/png too, so the content type cannot give it
    // away.
    for (const auto& [path, body] : std::map<std::string, std::string>{
             {"/good", png}, {"/huge", png + std::string(5 << 20, ' ')}, {"/text", "<html>"}}) {
      // Copies the body into the handler, because the map exists only as long as this loop.
      mServer.Get(path, [body = body](const auto&, auto& reply) { reply.set_content(body, "image/png"); });
    }
    // One request for each connection, so that no idle connection keeps a server thread waiting
    // when the server stops.
    mServer.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known at once, and letting the system choose
    // it avoids a clash with a port in use.
    mPort = mServer.bind_to_any_port("127.0.0.1");
    // The wait after this line keeps the constructor from returning before the server listens, so
    // that neither a request nor stop() can come too early.
    mThread = std::jthread([this] { mServer.listen_after_bind(); });
    while (!mServer.is_running()) std::this_thread::yield();
  }
  ~PictureServer() { mServer.stop(); }
  // Puts the slash in itself, so paths are passed without one: "good" reaches the "/good" handler.
  std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}/{}", mPort, path); }

 private:
  httplib::Server mServer;
  int mPort = 0;
  // Declared last and therefore destroyed first: it joins once stop() has ended the listening,
  // while mServer still exists.
  std::jthread mThread;
};

/// A veteran's lobby, on the real server.
class LobbyDialogsTest : public ShellTest {
 protected:
  LobbyDialogsTest() {
    Http::SetLockstep(true);
    // The hook is static, and the slow picture test leaves its own in place.
    Http::SetFaultHook(nullptr);
    Handset::urlOpener = [this](const std::string& url) { opened.push_back(url); };
    StartServices(mServer.url());
    APIConnecter::Login(LoginPlatform::Guest, "kim", nullptr);
    // The login was given no callback, so these frames let its answer arrive before the scene is
    // built.
    Frames(5);
    GameManager::currentScene = SceneType::Lobby;
    GameManager::isNotiAccountLink = true;
    // The panel stack is static and may still hold panels of a scene that is gone.
    SUIPanel::ResetStack();
    scene = Instantiate("Scenes/Lobby");
    Simulate(0.5f);
  }
  ~LobbyDialogsTest() override { Handset::urlOpener = nullptr; }

  static SceneLobby& lobby() { return *SceneLobby::instance; }
  void Press(std::string_view path) {
    Tap(scene->Find(path));
    // Half a second lets a dialog finish opening or closing before the next check or press.
    Simulate(0.5f);
  }
  bool IsShown(std::string_view path) const { return scene->Find(path)->isActive(); }
  bool HasPicture(std::string_view image) const { return scene->Find(image)->Get<RawImage>()->picture() != nullptr; }
  void ShowNotices(std::vector<NoticeData> notices) {
    // The dialog takes its notices from this static cache, so it has to be filled before
    // ShowDialog.
    APIConnecter::cacheNoticeData = std::move(notices);
    lobby().dialogNotice->ShowDialog();
    Simulate(0.5f);
  }

  Ref<Node> scene;
  std::vector<std::string> opened;

 private:
  server::LocalServer mServer{{.dataFolder = DataFolder::Path("server"),
                               .tablesFolder = Assets::Path("tables"),
                               .cipherPassword = Cipher::ConfiguredPassword(),
                               .newAccounts = server::Profile::Veteran}};
};

TEST_F(LobbyDialogsTest, NoticesShowInTurnAndOnlyWithSoundPictures) {
  const PictureServer pictures;
  ShowNotices({{.NoticeType = 1, .ImgURL = pictures.url("good")},
               {.NoticeType = 1, .ImgURL = pictures.url("huge")},
               {.NoticeType = 1, .ImgURL = pictures.url("text")},
               {.NoticeType = 1, .ImgURL = pictures.url("missing")},
               {.NoticeType = 1, .ImgURL = "file://" + DataFolder::Path("picture.png").string()},
               {.NoticeType = 2, .ImgURL = pictures.url("good")},
               {.NoticeType = 9}});
  EXPECT_TRUE(HasPicture("imgFull"));
  // The first press leaves the good picture, so the four passes stand on the oversized one, the
  // text, the missing one and the local file. None may show a picture or keep the waiting sign.
  for (int dropped = 0; dropped < 4; ++dropped) {
    Press("dialogNotice/btnOk");
    EXPECT_FALSE(HasPicture("imgFull") || IsShown("goSync")) << dropped;
  }
  Press("dialogNotice/btnOk");
  EXPECT_TRUE(IsShown("imgHalf") && HasPicture("imgHalf"));
  // Leaves the half-size picture for the notice of type 9, which the next press closes. That makes
  // seven presses for seven notices.
  Press("dialogNotice/btnOk");
  Press("dialogNotice/btnOk");
  EXPECT_FALSE(lobby().dialogNotice->isShow());
  EXPECT_THAT(APIConnecter::cacheNoticeData, IsEmpty());
}

TEST_F(LobbyDialogsTest, ASlowPictureDoesNotLandOnTheNextNotice) {
  const PictureServer pictures;
  Http::SetFaultHook([](std::string_view url, std::string_view) {
    // Only the first picture is held back, so it is still on its way when the press moves on. The
    // second notice's address serves no picture, so one that appears later could only be the
    // first.
    return Http::Fault{.delayFrames = url.ends_with("good") ? 120 : 0};
  });
  ShowNotices({{.NoticeType = 1, .ImgURL = pictures.url("good")}, {.NoticeType = 1, .ImgURL = pictures.url("text")}});
  EXPECT_TRUE(IsShown("goSync"));
  Press("dialogNotice/btnOk");
  Simulate(3);
  EXPECT_FALSE(HasPicture("imgFull"));
}

TEST_F(LobbyDialogsTest, ANoticeOpensOnlyWebPagesAndKnownShortcuts) {
  const std::vector<std::pair<int, std::string>> actions{
      {1, "file:///etc/passwd"}, {1, "mailto:a@b.example"}, {1, "https://news.example/"}, {2, "Nowhere"}, {2, "99"},
      {2, "Store_Gem"}};
  std::vector<NoticeData> notices;
  for (const auto& [type, url] : actions) notices.push_back({.NoticeType = 3, .ActionType = type, .ActionURL = url});
  ShowNotices(notices);
  // Goes through every action but the last, so that the store shortcut is still on display after
  // the loop. One press opens the action, the other moves on.
  for (size_t i = 1; i < actions.size(); ++i) {
    Press("btnNotice");
    Press("dialogNotice/btnOk");
  }
  // The file and mail addresses are refused, as are the unknown shortcuts "Nowhere" and "99".
  EXPECT_THAT(opened, ElementsAre("https://news.example/"));
  EXPECT_FALSE(IsShown("dialogStore"));
  Press("btnNotice");
  Simulate(1);
  EXPECT_TRUE(IsShown("dialogStore"));
  // The store opens on top and the notice stays open beneath it.
  EXPECT_TRUE(lobby().dialogNotice->isShow());
}

TEST_F(LobbyDialogsTest, AMailWithoutAnAmountShowsAndSendsNoReward) {
  int closed = 0;
  // The text holds a backslash followed by an n, not a line break; the dialog has to turn the pair
  // into one.
  lobby().ShowMail({.Desc = "a\\nb", .ItemType = 3}, Counting(closed));
  Simulate(1);
  EXPECT_FALSE(IsShown("dialogMail/goReward"));
  EXPECT_EQ(scene->Find("dialogMail/txtDesc")->Get<Text>()->text(), "a\nb");
  Press("dialogMail/btnOk");
  EXPECT_EQ(closed, 1);
  // Closing must not start the effect that accompanies a gain.
  EXPECT_THAT(Scenes::FindAll<UIEffect_ResourceGain>(), IsEmpty());
}

TEST_F(LobbyDialogsTest, TheReviewIsAskedForOnceOfAPlayerWhoGrewOnThisDevice) {
  const auto stored = [] { return static_cast<ReviewState>(PrefsHelper::GetInt(PrefsType::REVIEW, -1)); };
  EXPECT_FALSE(lobby().dialogReview->isShow());
  // Entering the lobby has already settled the matter for an account that was advanced when it
  // first came to this device: the state is End and no dialog opened.
  EXPECT_EQ(stored(), ReviewState::End);

  NetworkConfig::STORE_URL = "https://store.example/";
  NetworkConfig::MAIL_TO = "help@game.example";
  const struct {
    std::vector<std::string> answers;
    std::string opens;
    ReviewState ends;
  } cases[]{{{"Yes", "Yes", "Yes"}, "https:", ReviewState::End},
            {{"No", "Yes", "Yes"}, "mailto:", ReviewState::End},
            {{"Yes", "No"}, "", ReviewState::End},
            {{"No", "Later"}, "", ReviewState::Later}};
  // The answers name buttons, so "Yes" presses goBtnYes, and the same button serves successive
  // questions. A first "Yes" leads toward the store and a first "No" toward a mail; only "Later"
  // leaves the request open for another time.
  for (const auto& [answers, opens, ends] : cases) {
    opened.clear();
    // Puts the state back to where UpdateInfo asks again.
    PrefsHelper::SetInt(PrefsType::REVIEW, 0);
    lobby().panelLobby->UpdateInfo();
    Simulate(0.5f);
    for (const auto& answer : answers) {
      ASSERT_TRUE(lobby().dialogReview->isShow());
      Press("dialogReview/goBtn" + answer);
    }
    EXPECT_FALSE(lobby().dialogReview->isShow());
    EXPECT_EQ(stored(), ends);
    EXPECT_EQ(opened.empty() ? "" : opened[0].substr(0, opened[0].find(':') + 1), opens);
  }
}

TEST_F(LobbyDialogsTest, ALinkThatCannotBeOpenedSaysSo) {
  constexpr int kLocalUnopened = 1101;
  // Runs one frame for each question, so polling it also moves the game on. It demands exactly one
  // toast, which is why the toasts are cleared between the checks.
  const auto isTold = [this] {
    Frames(1);
    const auto toasts = Overlay("moduleToast")->GetAllInChildren<Text>(false);
    return toasts.size() == 1 && toasts[0]->text() == ModuleText::GetLocal(kLocalUnopened);
  };
  NetworkConfig::STORE_URL = "https://store.example/";
  // With no opener the failure is known at once; with an opener but no browser, only when the opener ends.
  for (const std::optional<int> status : {std::optional<int>(), std::optional<int>(3)}) {
    const StandInOpener opener(status);
    PrefsHelper::SetInt(PrefsType::REVIEW, 0);
    lobby().panelLobby->UpdateInfo();
    Simulate(0.5f);
    Press("dialogReview/goBtnYes");
    Press("dialogReview/goBtnYes");
    EXPECT_TRUE(StandInOpener::WaitUntil(isTold)) << "the review, opener " << status.value_or(-1);
    ModuleToast::ResetAll();
    // The third press ends the review dialog, so that it does not stand in the way of the notice.
    Press("dialogReview/goBtnYes");

    ShowNotices({{.NoticeType = 3, .ActionType = 1, .ActionURL = "https://news.example/"}});
    Press("btnNotice");
    EXPECT_TRUE(StandInOpener::WaitUntil(isTold)) << "a notice, opener " << status.value_or(-1);
    ModuleToast::ResetAll();
    Press("dialogNotice/btnOk");
  }
}

/// The smallest upright rectangle on the screen that holds the node.
Rect ScreenRect(const Node& node) {
  const auto [low, high] = node.rect();
  // Starts as an empty box at one corner and grows to take in the other three. All four are
  // needed, because on a turned node the outermost points need not be low and high.
  Rect box{LocalToScreen(node, low), LocalToScreen(node, low)};
  for (const Vec2 corner : {high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
    const Vec2 point = LocalToScreen(node, corner);
    box = {{std::min(box.min.x, point.x), std::min(box.min.y, point.y)},
           {std::max(box.max.x, point.x), std::max(box.max.y, point.y)}};
  }
  return box;
}

/// Active, and not faded out by a group above it.
bool IsSeen(const Node& node) {
  constexpr float kFaintest = 0.05f;
  if (!node.isActive()) return false;
  // A single nearly transparent group anywhere above is enough to hide the node. Each alpha is
  // judged by itself; they are not multiplied.
  for (const Node* at = &node; at; at = at->parent().get()) {
    if (const auto* group = at->TryGet<CanvasGroup>(); group && group->alpha <= kFaintest) return false;
  }
  return true;
}

void CollectSeen(const Node& parent, const std::set<std::string_view>& names, std::vector<Ref<Node>>& found) {
  for (int i = 0; i < parent.childCount(); ++i) {
    Node& child = parent.child(i);
    if (names.contains(child.name()) && IsSeen(child)) found.emplace_back(child);
    // Goes on below a match and below hidden children as well, so nested nodes are found at any
    // depth. The parent itself is not considered.
    CollectSeen(child, names, found);
  }
}

TEST_F(LobbyDialogsTest, AToastCrossesNeitherTheStatusBarsNorTheTitleOfADialogThatRaisesToasts) {
  // The windows' ribbons, the other dialogs' title boards and tabs, the review's stars, and the status bars.
  const std::set<std::string_view> kKeptClear{"imgRibbon", "imgTitle",  "rtTabGroup",  "tabCreate",
                                              "imgStar",   "rtProfile", "rtCoinGroup", "rtResourceGroup"};
  const std::pair<std::string_view, std::function<void()>> screens[]{
      {"the lobby", [] {}},
      {"the review", [] { lobby().ShowReview(); }},
      {"a notice", [this] { ShowNotices({{.NoticeType = 3, .ActionType = 1, .ActionURL = "https://news.example/"}}); }},
      {"the settings", [] { lobby().ShowSetting(); }},
      {"the store", [] { lobby().ShowStore(); }},
      {"the coin box", [] { lobby().ShowUpgradeCoinBox(); }},
      {"an arena", [] { lobby().ShowArenaInfo(1, 1); }},
      {"the smith", [] { lobby().ShowSmithDialog(); }},
  };
  // Three shapes of screen: 16:9, a longer 19.5:9 and 4:3, since the layout shifts with the
  // proportions.
  for (const Vec2 window : {Vec2{1280, 720}, Vec2{1560, 720}, Vec2{1280, 960}}) {
    Screen::SetWindowSize(window);
    for (const auto& [name, open] : screens) {
      const int below = SUIPanel::stackCount();
      open();
      Simulate(1);
      std::vector<Ref<Node>> kept;
      // Collected once the screen has had a second to settle, and before the toast appears.
      CollectSeen(*scene, kKeptClear, kept);
      ModuleToast::Show("No address has been set for this in your copy of the game.");
      Frames(1);
      const Ref<Node> strip = Overlay("moduleToast")->GetAllInChildren<Text>(false).at(0)->node().parent()->child(0);
      // Checks on every frame until the toast has faded, because it may move while it is visible.
      while (IsSeen(*strip)) {
        for (const auto& node : kept) {
          ASSERT_FALSE(ScreenRect(*strip).Overlaps(ScreenRect(*node)))
              << name << " at " << window.x << "x" << window.y << ": " << node->path();
        }
        Frames(1);
      }
      // Escape may have to close more than one panel, so it is tried up to three times and stops
      // as soon as the stack is back at its former height. In the bare lobby no key is pressed at
      // all.
      for (int tries = 3; tries > 0 && SUIPanel::stackCount() > below; --tries) {
        PressKey(Key::Escape);
        Simulate(0.5f);
      }
      // A panel left open would cover the next screen, so the test ends here.
      ASSERT_EQ(SUIPanel::stackCount(), below) << name;
    }
  }
}

TEST_F(LobbyDialogsTest, TheGameServiceNeedsASignIn) {
  lobby().ShowSetting();
  Simulate(0.5f);
  Press("dialogSetting/btnAchievement");
  EXPECT_TRUE(DialogCommon::instance()->isShow());
}

TEST_F(LobbyDialogsTest, TheExitDialogQuitsOnlyOnYes) {
  // "No" has to come first, since after "Yes" the engine is already quitting.
  for (const bool quits : {false, true}) {
    lobby().ShowExit();
    Simulate(0.5f);
    Press(quits ? "dialogExit/btnOk" : "dialogExit/btnNo");
    EXPECT_EQ(Engine::isQuitting(), quits);
    EXPECT_FALSE(SUIPanel::ignoreBackPress);
  }
}

}  // namespace
}  // namespace pomble
