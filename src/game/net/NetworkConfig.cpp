#include "game/net/NetworkConfig.h"

#include "engine/io/Assets.h"
#include "engine/io/Http.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr std::string_view kActionPath = "/game/action";

std::string CodeOf(Country country) {
  static const std::map<Country, std::string> kCodes{
      {Country::KR, "KR"}, {Country::JP, "JP"}, {Country::CHS, "CHS"}, {Country::CHT, "CHT"}};
  return kCodes.contains(country) ? kCodes.at(country) : "US";
}

std::string PageUrl(std::string_view name) {
  const auto file = Assets::Path(fmt::format("pages/{}.{}.html", name, CodeOf(NetworkConfig::GetCountry())));
  std::string url = "file://";
  for (const auto& part : std::filesystem::absolute(file).relative_path()) url += "/" + Http::Escape(part.string());
  return url;
}

}  // namespace

void NetworkConfig::SetServerUrl(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  SERVER_URL = url.ends_with(kActionPath) ? url : url + std::string(kActionPath);
}

std::string_view NetworkConfig::appVersion() { return POMBLE_VERSION; }

std::string NetworkConfig::AGREEMENT_URL() { return PageUrl("terms"); }
std::string NetworkConfig::PRIVACY_URL() { return PageUrl("privacy"); }

std::string_view NetworkConfig::GetActionStr(RequestType reqType) {
  const std::string_view name = GetActionName(reqType);
  if (name.empty())
    Log::Error("RequestType {}에 해당하는 Action String이 mActionDic에 없어요", static_cast<int>(reqType));
  return name;
}

Country NetworkConfig::GetCountry() { return ModuleText::StoredCountry(); }

void NetworkConfig::SetCountryCode() { countryCode = CodeOf(GetCountry()); }

}  // namespace pomble
