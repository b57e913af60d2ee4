/*
 * Answers questions about the machine from system files, system calls and environment variables.
 * Each answer is looked up anew on every call; the only state is the forced language, which
 * `systemLanguage` checks before the environment.
 */
#include "engine/io/Device.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <utility>

namespace pomble::Device {
namespace {

std::optional<SystemLanguage> forcedLanguage;

/// The first line of a system file that starts with `prefix`.
std::string FindLine(const char* file, std::string_view prefix = "") {
  // A file that cannot be opened fails the first `getline`, so it gives an empty string like one
  // without a match.
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    if (line.starts_with(prefix)) return line;
  }
  return "";
}

}  // namespace

int processorFrequency() {
  // The file holds kilohertz: "3600000" becomes 3600 MHz. An empty line makes `atoi` return 0 and
  // leads to the fallback.
  const int kilohertz = std::atoi(FindLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str());
  if (kilohertz > 0) return kilohertz / 1000;
  // A virtual machine only tells its present speed.
  const std::string line = FindLine("/proc/cpuinfo", "cpu MHz");
  // From "cpu MHz : 2893.202" `atoi` skips the space and stops at the point, giving 2893. If no
  // line was found, `npos + 1` wraps to 0 and the empty text gives 0.
  return std::atoi(line.substr(line.find(':') + 1).c_str());
}

// The product in bytes is computed as `long`; only the count of megabytes is narrowed to `int`.
int systemMemorySize() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024L * 1024)); }

std::string operatingSystem() {
  utsname system{};
  uname(&system);
  return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string deviceModel() {
  const std::string model = FindLine("/sys/class/dmi/id/product_name");
  return model.empty() ? "PC" : model;
}

SystemLanguage systemLanguage() {
  if (forcedLanguage) return *forcedLanguage;
  // The order is the POSIX precedence. An empty variable is passed over, but the first one with a
  // value decides, even if its language is unknown.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
  }
  return SystemLanguage::Unknown;
}

void ForceSystemLanguage(std::optional<SystemLanguage> language) { forcedLanguage = language; }

SystemLanguage LanguageOfLocale(std::string_view locale) {
  using enum SystemLanguage;
  static constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {{"zh_CN", ChineseSimplified},
                                                                             {"zh_SG", ChineseSimplified},
                                                                             {"zh_TW", ChineseTraditional},
                                                                             {"zh_HK", ChineseTraditional},
                                                                             {"zh_MO", ChineseTraditional},
                                                                             {"zh", Chinese},
                                                                             {"ko", Korean},
                                                                             {"ja", Japanese},
                                                                             {"en", English}};
  // "zh_TW.UTF-8" gives "zh_TW" here and "zh" below; a name without these marks stays whole.
  const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view bare = withRegion.substr(0, withRegion.find('_'));
  // The regional names must stand before "zh", since the bare name of "zh_TW" matches "zh" as
  // well. "en_US" is found by its bare name.
  for (const auto& [name, language] : kLocales) {
    if (name == withRegion || name == bare) return language;
  }
  return Unknown;
}

}  // namespace pomble::Device
