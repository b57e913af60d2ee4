#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pomble {

/// `Chinese` is Chinese whose script the locale does not tell.
enum class SystemLanguage { Unknown, English, Korean, Japanese, Chinese, ChineseSimplified, ChineseTraditional };

/// What the program can learn about the machine it runs on.
namespace Device {

/// The processor's top speed in MHz, or 0 when the system does not tell.
int processorFrequency();

/// The installed memory in MB.
int systemMemorySize();

/// Such as "Linux 6.1.0 x86_64".
std::string operatingSystem();

/// The maker's name for the computer, or "PC".
std::string deviceModel();

/// The language of the user's locale, unless one is forced.
SystemLanguage systemLanguage();

/// Makes a run independent of the locale. Nothing goes back to the locale.
void ForceSystemLanguage(std::optional<SystemLanguage> language);

/// The language of a locale name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace Device
}  // namespace pomble
