/*
 * Sets up one run of the engine and plays it frame by frame. The constructor settles language,
 * data folder, clock and window size before it makes the engine; StartGame then opens the game on
 * the named server or on one that it starts itself. Input goes through Send, which pushes one
 * event and runs one frame, so each gesture takes game time. The window opens on first need: for a
 * screenshot, or for a frame while filming or drawing.
 */
#include "drive/Session.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "drive/Subcommand.h"
#include "engine/io/Assets.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Device.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RawImage.h"
#include "engine/render/SceneRenderer.h"
#include "game/Game.h"
#include "model/Cipher.h"
#include "platform/LocalSdk.h"

namespace pomble::drive {
namespace {

using namespace std::chrono_literals;

/// Every run begins on this morning, so that days and seasons fall alike.
constexpr auto kFirstDay = std::chrono::sys_days(2027y / 3 / 1) + 9h;
// Moves between press and release. With one frame for each of those, a tap takes five.
constexpr int kTapFrames = 3;

const std::map<std::string, SystemLanguage> kLanguages{{"KR", SystemLanguage::Korean},
                                                       {"US", SystemLanguage::English},
                                                       {"JP", SystemLanguage::Japanese},
                                                       {"CHS", SystemLanguage::ChineseSimplified},
                                                       {"CHT", SystemLanguage::ChineseTraditional}};

// A name that is not known, the empty one included, gives a new account.
server::Profile ProfileNamed(const std::string& name) {
  if (name == "veteran") return server::Profile::Veteran;
  if (name == "challenger") return server::Profile::Challenger;
  return name == "trained" ? server::Profile::PastTutorial : server::Profile::New;
}

/// The pixels of `picture` that lie within `area`, in screen units, whose origin is the lower left.
Picture Cut(const Picture& picture, Rect area) {
  // One scale serves both axes. With a picture of 1280 by 720 and a screen 640 units wide it is 2,
  // so an area from y 10 to 60 covers the rows 600 to 700, counted from the top.
  const float scale = static_cast<float>(picture.width) / Screen::size().x;
  const int left = std::clamp(static_cast<int>(area.min.x * scale), 0, picture.width);
  // The left edge is the lower bound here, so an area off the picture gives an empty cut and not a
  // negative width.
  const int right = std::clamp(static_cast<int>(area.max.x * scale), left, picture.width);
  const int top = std::clamp(picture.height - static_cast<int>(area.max.y * scale), 0, picture.height);
  const int bottom = std::clamp(picture.height - static_cast<int>(area.min.y * scale), top, picture.height);
  Picture cut{.width = right - left, .height = bottom - top, .pixels = {}};
  constexpr int kChannels = 4;
  for (int row = top; row < bottom; ++row) {
    const auto begin = picture.pixels.begin() + (row * picture.width + left) * kChannels;
    cut.pixels.insert(cut.pixels.end(), begin, begin + cut.width * kChannels);
  }
  return cut;
}

}  // namespace

// The device is left out: a script's restart carries it in its own progress. Empty options are
// left out too, so the next run falls back to its defaults.
std::vector<std::string> SessionOptions::ToArguments() const {
  std::vector<std::string> arguments{"--seed",    std::to_string(seed),
                                     "--lang",    language,
                                     "--size",    fmt::format("{}x{}", size.first, size.second),
                                     "--elapsed", fmt::format("{}", elapsed)};
  if (!dataFolder.empty()) arguments.insert(arguments.end(), {"--data-dir", dataFolder});
  if (!serverUrl.empty()) arguments.insert(arguments.end(), {"--server", serverUrl});
  if (!profile.empty()) arguments.insert(arguments.end(), {"--profile", profile});
  if (!ledger.empty()) arguments.insert(arguments.end(), {"--ledger", ledger});
  if (isWindowed) arguments.emplace_back("--window");
  return arguments;
}

MemoryUse MemoryUse::Now() {
  constexpr int kKilobytesPerMegabyte = 1024;
  MemoryUse use;
  // A line such as "VmRSS: 204800 kB" gives 200. Where the file cannot be opened, both figures
  // stay 0.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    std::istringstream words(line);
    std::string name;
    int kilobytes = 0;
    words >> name >> kilobytes;
    if (name == "VmRSS:") use.resident = kilobytes / kKilobytesPerMegabyte;
    if (name == "VmHWM:") use.peak = kilobytes / kKilobytesPerMegabyte;
  }
  return use;
}

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "pomble-drive-XXXXXX";
  // mkdtemp writes the name it chose over the X's, so the path is taken from the pattern only
  // after the call.
  if (!mkdtemp(pattern.data())) throw Failure("cannot make " + pattern);
  mPath = pattern;
}

ScratchFolder::~ScratchFolder() {
  // A removal that fails is passed over, since a destructor must not throw for it.
  std::error_code ignored;
  std::filesystem::remove_all(mPath, ignored);
}

Session::Session(SessionOptions options) : mOptions(std::move(options)) {
  // A new player gets the system's language.
  Device::ForceSystemLanguage(kLanguages.at(mOptions.language));
  if (mOptions.dataFolder.empty()) mOptions.dataFolder = mScratch.path();
  const std::filesystem::path root = mOptions.dataFolder;
  // Each named device keeps its files in a folder of its own, while the server's folder hangs from
  // the common root, so that all devices meet the same accounts.
  DataFolder::SetRoot(mOptions.device.empty() ? root : root / "devices" / mOptions.device);
  // The path depends on the root set just above, so the settings cannot be opened earlier.
  Settings().Open(DataFolder::Path(kSettingsFile));
  Clock::UseVirtual(kFirstDay);
  Clock::Advance(std::chrono::duration<double>(mOptions.elapsed));
  Http::SetLockstep(true);
  LocalSdk::isLockstep = true;
  Screen::SetWindowSize(Vec2(mOptions.size.first, mOptions.size.second));
  // The ledger must be there before StartGame, which hands the server a callback that writes to
  // it.
  if (!mOptions.ledger.empty()) mLedger.emplace(mOptions.ledger);
  mEngine.emplace(mOptions.seed);
}

void Session::StartGame() {
  if (!mOptions.serverUrl.empty()) return pomble::StartGame({mOptions.serverUrl});
  // The server takes its time from the same Clock as the session and its seed from the same
  // options, so the two sides agree on the day.
  mServer.emplace(server::ServerOptions{.dataFolder = std::filesystem::path(mOptions.dataFolder) / "server",
                                        .tablesFolder = Assets::Path("tables"),
                                        .cipherPassword = Cipher::ConfiguredPassword(),
                                        .testPurchases = true,
                                        .newAccounts = ProfileNamed(mOptions.profile),
                                        .clock = Clock::Now,
                                        .seed = mOptions.seed,
                                        .onCommit = NoteCommits()});
  pomble::StartGame({mServer->url()});
}

// The callback holds a reference into mLedger. That works because mServer is declared after
// mLedger and so is destroyed before it. Without a ledger the callback is an empty function.
std::function<void(server::Database&, server::CommitStage)> Session::NoteCommits() {
  if (!mLedger) return {};
  return [&ledger = *mLedger](server::Database& database, server::CommitStage stage) { ledger.Note(database, stage); };
}

Ledger& Session::ledger() {
  if (!mLedger) throw Failure("this needs --ledger");
  return *mLedger;
}

server::LocalServer& Session::server() {
  if (!mServer) throw Failure("this needs the session's own server");
  return *mServer;
}

Window& Session::window() {
  if (!mWindow)
    mWindow.emplace(
        WindowOptions{.width = mOptions.size.first, .height = mOptions.size.second, .offscreen = !mOptions.isWindowed});
  return *mWindow;
}

void Session::Screenshot(const std::filesystem::path& file, std::optional<Rect> area) {
  // Opens the window if no frame has needed it yet, ahead of the capture.
  window();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  auto picture = CaptureScreen();
  if (picture && area) picture = Cut(*picture, *area);
  if (!picture || !picture->SavePng(file)) throw Failure("cannot write " + file.string());
}

void Session::Frame() {
  // The first test also keeps a 0 from reaching the modulo. With 30, the frames 0, 30, 60 and so
  // on are drawn.
  const bool isDrawing = mFramesPerPicture > 0 && Time::frame() % mFramesPerPicture == 0;
  if (!mIsFilming && !isDrawing) return mEngine->Frame();
  Window& screen = window();
  // While filming, the renderer is asked from inside the frame whether it wants a thumbnail, so
  // frames that nobody records cost no drawing.
  mEngine->Frame([isDrawing, &screen] {
    if (isDrawing || SceneRenderer::current()->wantsThumbnail()) screen.Draw();
  });
}

void Session::Simulate(float seconds) {
  for (int frames = RoundToInt(seconds * Time::kFramesPerSecond); frames > 0; --frames) Frame();
}

// The condition is tested before the first frame and again after the last, so a time of 0 still
// tests it once and runs nothing.
bool Session::RunUntil(const std::function<bool()>& isDone, float seconds) {
  for (int left = RoundToInt(seconds * Time::kFramesPerSecond); !isDone(); --left) {
    if (left == 0) return false;
    Frame();
  }
  return true;
}

// One event to a frame lets the game see a press and its release in different frames.
void Session::Send(InputEvent event) {
  Input::Push(std::move(event));
  Frame();
}

void Session::Point(InputEvent::Kind kind, Vec2 point) {
  // Input events carry shares of the screen, not units: x 320 on a screen 640 wide becomes 0.5.
  Send({kind, {point.x / Screen::size().x, point.y / Screen::size().y}});
}

void Session::Press(Vec2 point) { Point(InputEvent::Kind::PointerDown, point); }
// Lets go where the pointer is now, so a drag ends where MoveTo left it.
void Session::Release() { Point(InputEvent::Kind::PointerUp, Input::pointer()); }

void Session::MoveTo(Vec2 point, int frames) {
  const Vec2 from = Input::pointer();
  // The fraction reaches 1 in the last frame, so the pointer ends exactly on the point: four
  // frames from 0 to 100 stop at 25, 50, 75 and 100.
  for (int i = 1; i <= frames; ++i)
    Point(InputEvent::Kind::PointerMove, Lerp(from, point, static_cast<float>(i) / frames));
}

void Session::Tap(Vec2 point) {
  Press(point);
  MoveTo(point, kTapFrames);
  Release();
}

void Session::PressKey(Key key) {
  Send({.kind = InputEvent::Kind::KeyDown, .key = key});
  Send({.kind = InputEvent::Kind::KeyUp, .key = key});
}

}  // namespace pomble::drive
