#include "platform/Handset.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io/DataFolder.h"
#include "engine/io/Log.h"

namespace pomble {
namespace {

constexpr std::array<std::string_view, 3> kPlatformNames{"Android", "IPhonePlayer", "LinuxPlayer"};
constexpr std::array<std::string_view, 4> kOpenableSchemes{"http://", "https://", "mailto:", "file://"};

RuntimePlatform ConfiguredPlatform() {
  const char* name = std::getenv("POMBLE_PLATFORM");
  if (!name || !*name || name == kPlatformNames[0]) return RuntimePlatform::Android;
  return name == kPlatformNames[1] ? RuntimePlatform::IPhonePlayer : RuntimePlatform::LinuxPlayer;
}

/// The thread that opens addresses sets the listener, and calls it without the lock when the opener cannot start, since
/// the caller may hold a lock that the listener takes. The threads that wait for an opener call it under the lock, so
/// that clearing it waits for them.
std::mutex gUnopenedLock;
std::function<void()> gUnopenedListener;

void TellUnopenedFromWaiter() {
  const std::scoped_lock lock(gUnopenedLock);
  if (gUnopenedListener) gUnopenedListener();
}

/// Starts a program with no shell in between, and does not wait for it. Answers false if it cannot start; if it exits
/// with a failure, the thread that waited for it runs `onFailure`. A program that is killed has given no answer.
bool Launch(std::vector<std::string> command, void (*onFailure)() = nullptr) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) {
    Log::Warn("{} is not installed", command.front());
    return false;
  }
  std::thread([child, onFailure] {
    int status = 0;
    const bool isExited = waitpid(child, &status, 0) == child && WIFEXITED(status);
    if (onFailure && isExited && WEXITSTATUS(status) != 0) onFailure();
  }).detach();
  return true;
}

}  // namespace

RuntimePlatform Handset::platform = ConfiguredPlatform();

std::string_view Handset::platformName() { return kPlatformNames.at(static_cast<size_t>(platform)); }

std::string_view Handset::deviceTypeName() { return platform == RuntimePlatform::LinuxPlayer ? "Desktop" : "Handheld"; }

std::string Handset::deviceName() {
  std::array<char, 256> name{};
  gethostname(name.data(), name.size() - 1);
  return name.data();
}

std::string Handset::deviceUniqueIdentifier() {
  return fmt::format("{:016x}", std::hash<std::string>{}(deviceName() + DataFolder::Root().string()));
}

std::string Handset::localAddress() {
  // The interfaces are asked rather than the resolver, which could hold up the first frame.
  ifaddrs* first = nullptr;
  getifaddrs(&first);
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_LOOPBACK)) continue;
    std::array<char, INET_ADDRSTRLEN> text{};
    return inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr, text.data(), text.size());
  }
  return "0.0.0.0";
}

void Handset::OpenURL(std::string_view url) {
  if (std::ranges::none_of(kOpenableSchemes, [url](std::string_view scheme) { return url.starts_with(scheme); })) {
    return Log::Warn("An address of an unknown kind was not opened");
  }
  if (urlOpener) urlOpener(std::string(url));
}

void Handset::OpenOnDesktop(const std::string& url) {
  if (!Launch({"xdg-open", url}, &TellUnopenedFromWaiter) && gUnopenedListener) gUnopenedListener();
}

void Handset::SetUnopenedListener(std::function<void()> listener) {
  const std::scoped_lock lock(gUnopenedLock);
  gUnopenedListener = std::move(listener);
}

void Handset::NotifyOnDesktop(const std::string& title, const std::string& message) {
  Launch({"notify-send", "--", title, message});
}

}  // namespace pomble
