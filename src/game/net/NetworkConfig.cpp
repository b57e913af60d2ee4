/*
 * Settles the addresses the game uses: the server's, the terms and privacy pages among the assets,
 * and the store, community and mail addresses from environment variables. The variables are read
 * once as the program starts, so a later change to them has no effect.
 */
#include "game/net/NetworkConfig.h"

#include <cstdlib>

#include "engine/io/Assets.h"
#include "engine/io/Http.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr std::string_view kActionPath = "/game/action";

std::string CodeOf(Country country) {
  static const std::map<Country, std::string> kCodes{
      {Country::KR, "KR"}, {Country::JP, "JP"}, {Country::CHS, "CHS"}, {Country::CHT, "CHT"}};
  // Any other country falls back to US, both for the country code and for the choice of page.
  return kCodes.contains(country) ? kCodes.at(country) : "US";
}

std::string PageUrl(std::string_view name) {
  const auto file = Assets::Path(fmt::format("pages/{}.{}.html", name, CodeOf(NetworkConfig::GetCountry())));
  std::string url = "file://";
  // Each part is escaped by itself, so the slashes between them survive. Dropping the root first
  // leaves exactly one slash before each part.
  for (const auto& part : std::filesystem::absolute(file).relative_path()) url += "/" + Http::Escape(part.string());
  return url;
}

std::string Setting(const char* name) {
  // getenv returns null for an unset variable, which a std::string must not be built from. The
  // empty string then stands for "not set", as Infra's checks expect.
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string NetworkConfig::STORE_URL = Setting("POMBLE_STORE_URL");
std::string NetworkConfig::MORE_GAMES_URL = Setting("POMBLE_MORE_GAMES_URL");
std::string NetworkConfig::GOOGLE_PLAY_GAME_URL = Setting("POMBLE_GOOGLE_PLAY_GAME_URL");
std::string NetworkConfig::COMMUNITY_URL_FACEBOOK = Setting("POMBLE_COMMUNITY_URL_FACEBOOK");
std::string NetworkConfig::COMMUNITY_URL_CAFE = Setting("POMBLE_COMMUNITY_URL_CAFE");
std::string NetworkConfig::MAIL_TO = Setting("POMBLE_MAIL_TO");

// Takes the address with or without the action path. Trailing slashes go first, so "host/" and
// "host/game/action/" both end up as "host/game/action".
void NetworkConfig::SetServerUrl(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  SERVER_URL = url.ends_with(kActionPath) ? url : url + std::string(kActionPath);
}

std::string_view NetworkConfig::appVersion() { return POMBLE_VERSION; }

std::string NetworkConfig::AGREEMENT_URL() { return PageUrl("terms"); }
std::string NetworkConfig::PRIVACY_URL() { return PageUrl("privacy"); }

// A type without a name is logged, and the caller still receives the empty name.
std::string_view NetworkConfig::GetActionStr(RequestType reqType) {
  const std::string_view name = GetActionName(reqType);
  if (name.empty())
    Log::Error("RequestType {}에 해당하는 Action String이 mActionDic에 없어요", static_cast<int>(reqType));
  return name;
}

Country NetworkConfig::GetCountry() { return ModuleText::StoredCountry(); }

// countryCode is a snapshot, so this has to run again after the stored country changes; the page
// addresses look the country up on each call.
void NetworkConfig::SetCountryCode() { countryCode = CodeOf(GetCountry()); }

}  // namespace pomble
