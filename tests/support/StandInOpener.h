#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/TempFolder.h"
#include "platform/Handset.h"

namespace pomble {

/// Makes the desktop's opener a script that ends with `status`, or is killed by the signal `-status` when that is
/// negative, or takes it away when there is none, by leaving only a folder of its own on the PATH; and hands addresses
/// to it as the game does. Each run of the script adds its address to a file, so that a test can tell when it has run.
class StandInOpener {
 public:
  explicit StandInOpener(std::optional<int> status) : mPath(std::getenv("PATH")), mOpener(Handset::urlOpener) {
    if (status) {
      const auto script = mFolder.path / "xdg-open";
      const std::string end =
          *status < 0 ? "kill -" + std::to_string(-*status) + " $$" : "exit " + std::to_string(*status);
      std::ofstream(script) << "#!/bin/sh\necho \"$1\" >> '" << runs().string() << "'\n" << end << "\n";
      std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    setenv("PATH", mFolder.path.c_str(), 1);
    Handset::urlOpener = &Handset::OpenOnDesktop;
  }
  StandInOpener(const StandInOpener&) = delete;
  StandInOpener& operator=(const StandInOpener&) = delete;
  ~StandInOpener() {
    Handset::urlOpener = std::move(mOpener);
    setenv("PATH", mPath.c_str(), 1);
  }

  std::filesystem::path runs() const { return mFolder.path / "runs"; }

  /// The script and the thread that waits for it run in real time, whatever clock the game keeps.
  template <class F>
  static bool WaitUntil(F isDone, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    constexpr std::chrono::milliseconds kPoll{5};
    for (std::chrono::milliseconds waited{0}; waited < patience && !isDone(); waited += kPoll) {
      std::this_thread::sleep_for(kPoll);
    }
    return isDone();
  }

 private:
  TempFolder mFolder;
  std::string mPath;
  std::function<void(const std::string& url)> mOpener;
};

}  // namespace pomble
