#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pomble {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

/// The phone that this computer stands in for.
struct Handset {
  /// Android, unless POMBLE_PLATFORM names another. It decides the default sign-in and which links are offered.
  static RuntimePlatform platform;
  static std::string_view platformName();
  /// The stand-in's services are local, so only a test turns this off.
  static inline bool isNetworkReachable = true;

  static std::string deviceName();
  /// "Handheld" for a phone, else "Desktop".
  static std::string_view deviceTypeName();
  /// The same for as long as the host name and the data folder are.
  static std::string deviceUniqueIdentifier();
  /// The first IPv4 address that is not the loopback, or "0.0.0.0".
  static std::string localAddress();

  /// Hands a web, mail or file address to `urlOpener`, and ignores anything else.
  static void OpenURL(std::string_view url);
  /// Unset, nothing opens, which is what tests and scripted runs want. The game sets OpenOnDesktop.
  static inline std::function<void(const std::string& url)> urlOpener;
  /// Starts the desktop's own opener, with no shell in between. If it cannot start, or exits in failure because nothing
  /// on the desktop opens such an address, the listener hears of it.
  static void OpenOnDesktop(const std::string& url);
  /// Hears that an address could not be opened: at once, on the thread that opened it, when the opener cannot start;
  /// later, on the thread that waited for it, when the opener fails. Set it on the thread that opens addresses. Setting
  /// it waits for a telling that is under way, so a listener that has been cleared is never called.
  static void SetUnopenedListener(std::function<void()> listener);
  static void NotifyOnDesktop(const std::string& title, const std::string& message);
};

}  // namespace pomble
