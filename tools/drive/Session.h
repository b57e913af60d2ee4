#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "drive/Ledger.h"
#include "engine/Prelude.h"
#include "engine/app/Engine.h"
#include "engine/app/Window.h"
#include "server/LocalServer.h"

namespace pomble::drive {

struct SessionOptions {
  /// The options as a command line, for another run of this program.
  std::vector<std::string> ToArguments() const;

  uint32_t seed = 1;
  std::string language = "US";
  std::pair<int, int> size{1280, 720};
  std::string dataFolder;
  /// A server that is running elsewhere, on its own clock. When empty, the session starts one.
  std::string serverUrl;
  /// Names another player's device, which has its own files and shares only the server's.
  std::string device;
  /// "new", "trained", "veteran" or "challenger"; when empty, a script's own choice or else "new".
  std::string profile;
  /// Seconds by which the virtual clock starts late.
  double elapsed = 0;
  /// A file in which the session's own server notes each commit; see Ledger.
  std::string ledger;
  /// Draws in a window on the display rather than offscreen.
  bool isWindowed = false;
};

/// Megabytes of memory that the process holds now, and the most that it has held.
struct MemoryUse {
  static MemoryUse Now();
  int resident = 0;
  int peak = 0;
};

/// A folder under the system's temporary folder, removed with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();
  const std::filesystem::path& path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};

/// One run of the engine with no display, on a virtual clock, and the hands that play it.
class Session {
 public:
  explicit Session(SessionOptions options);

  /// Starts the real server, unless one was named, and opens the title.
  void StartGame();
  /// Opens the offscreen window on first use.
  Window& window();
  /// Saves the whole window, or only the part of it within `area`, in screen units.
  void Screenshot(const std::filesystem::path& file, std::optional<Rect> area = {});

  /// Has the pictures drawn that the clip recorder asks for. Otherwise nothing is drawn, and clips stay empty.
  void SetFilming(bool isFilming) { mIsFilming = isFilming; }
  /// Draws one frame in so many, as the game does in its window with 1; 0 draws none.
  void SetDrawing(int framesPerPicture) { mFramesPerPicture = framesPerPicture; }

  void Frame();
  void Simulate(float seconds);
  /// Runs frames until `isDone`, and answers whether that came within the time.
  bool RunUntil(const std::function<bool()>& isDone, float seconds);
  Engine& engine() { return *mEngine; }
  /// Fails when the server is not the session's own.
  server::LocalServer& server();
  /// Fails when the session keeps none.
  Ledger& ledger();

  // Points are in screen units. Each of these runs the frames it takes.
  void Press(Vec2 point);
  void MoveTo(Vec2 point, int frames = 12);
  void Release();
  void Tap(Vec2 point);
  void PressKey(Key key);
  void Send(InputEvent event);

 private:
  void Point(InputEvent::Kind kind, Vec2 point);
  std::function<void(server::Database&, server::CommitStage)> NoteCommits();

  SessionOptions mOptions;
  ScratchFolder mScratch;
  std::optional<Ledger> mLedger;
  std::optional<server::LocalServer> mServer;
  std::optional<Window> mWindow;
  std::optional<Engine> mEngine;
  bool mIsFilming = false;
  int mFramesPerPicture = 0;
};

}  // namespace pomble::drive
