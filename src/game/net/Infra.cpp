/*
 * Passes the game's requests on to the platform: achievements and scores to the SDK bridge, shares
 * to ShareManager, pages and mails to the handset. Pages and mails both leave through OpenPage,
 * which answers an empty address with a toast and does not call the handset.
 */
#include "game/net/Infra.h"

#include <array>

#include "engine/io/Device.h"
#include "engine/io/Http.h"
#include "game/core/GameManager.h"
#include "game/net/APIConnecter.h"
#include "game/net/LoginManager.h"
#include "game/net/NetworkConfig.h"
#include "game/net/QBP.h"
#include "game/services/ShareManager.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ModuleToast.h"
#include "model/Numbers.h"
#include "platform/Handset.h"

namespace pomble {
namespace {

/// In the order of AchieveType.
constexpr std::array kAchievementIDs{"newbie_god",
                                     "miracle_is_surprise",
                                     "what_a_miracle",
                                     "jungle_master",
                                     "waterfall_master",
                                     "rock_master",
                                     "coin_box_cleaning",
                                     "coin_box_repair",
                                     "coin_box_master",
                                     "blue_color_totem",
                                     "purple_color_totem",
                                     "golden_color_totem",
                                     "double",
                                     "triple",
                                     "triumphal_arch",
                                     "victory_toast",
                                     "triumphalist",
                                     "iron_will",
                                     "small_brotherhood",
                                     "big_brotherhood",
                                     "amazing_brotherhood",
                                     "noble_brotherhood",
                                     "do_you_know_totem",
                                     "totem_is_good",
                                     "totem_is_wonderful",
                                     "totem_is_my_life",
                                     "enjoy_waiting",
                                     "asap",
                                     "pomble_is_cute",
                                     "taking_a_free_ride",
                                     "endless_game",
                                     "four_totem",
                                     "totem_straight_flush",
                                     "tundra_master",
                                     "flames_master"};
// A list that is longer or shorter than the enum fails to compile, but two swapped names do not. A
// new achievement therefore goes to the same position in both, and this check has to name the last
// member: FlamesMaster is 34, which makes 35 ids.
static_assert(kAchievementIDs.size() == static_cast<size_t>(AchieveType::FlamesMaster) + 1);

// Keys of packaged texts, read with GetLocal.
constexpr int kLocalUnsetAddress = 1100;
constexpr int kLocalUnopened = 1101;

void TellOfUnsetAddress() {
  // Before the toast module is set up the message is dropped.
  if (ModuleToast::IsInit()) ModuleToast::Show(ModuleText::GetLocal(kLocalUnsetAddress));
}

}  // namespace

void Infra::ReportAchieve(AchieveType condition, float progress) {
  // Clamping first keeps the percentage within 0 to 100, so a progress of 1.7 counts as 100. The
  // unlock goes by the rounded number: 0.42 is sent as an increase of 42, while 0.996 becomes
  // 99.6, rounds to 100 and unlocks.
  const int percent = RoundHalfEven(Clamp(progress, 0.0f, 1.0f) * 100);
  const std::string id = GetAchieveID(condition);
  percent >= 100 ? QBP::AchievementUnlock(id) : QBP::AchievementIncrease(id, percent);
}

void Infra::ReportRank(RankType rankType, std::int64_t score) {
  QBP::LeaderboardScore(GetRankID(rankType), static_cast<int>(score));
}

std::string Infra::GetAchieveID(AchieveType achieveType) {
  // The unsigned cast turns a negative value into a huge index, so the single comparison below
  // rejects values on either side of the list.
  const auto index = static_cast<size_t>(achieveType);
  return index < kAchievementIDs.size() ? std::string("achievement_") + kAchievementIDs[index] : "";
}

std::string Infra::GetRankID(RankType rankType) {
  return rankType == RankType::GodofGod ? "leaderboard_god_of_god" : "";
}

bool Infra::IsConnectedPlatfrom() {
  // The Linux player is answered with false before the bridge is asked.
  return Handset::platform != RuntimePlatform::LinuxPlayer && LoginManager::IsLogin();
}
void Infra::ShowAchieveUI() { QBP::AchievementShow(); }
void Infra::ShowRankUI() { QBP::LeaderboardShowAll(); }

void Infra::Share(std::string title, bool showUI) { ShareManager::instance()->Share(std::move(title), showUI); }

void Infra::ShareGIF(std::string title) {
  ShareManager::instance()->ShareClip(GameManager::RecordingID(), std::move(title));
  // The report goes out without looking at how the share itself ended.
  APIConnecter::ReportShare(ShareType::Ingame, WhileBusyThen(nullptr));
}

void Infra::SendEmail(const std::string& title, const std::string& desc) {
  // This has to be checked here: the finished address starts with "mailto:" and so is not empty,
  // which means the check in OpenPage would let it through.
  if (NetworkConfig::MAIL_TO.empty()) return TellOfUnsetAddress();
  const std::string body =
      fmt::format("{}\n\n\n________\nDevice Model : {}\nDevice OS : {}\nID : {}\nTitle : {}\nVersion : {}\n________",
                  desc, Device::deviceModel(), Device::operatingSystem(), APIConnecter::uid,
                  NetworkConfig::kProductName, NetworkConfig::appVersion());
  // Title and body are escaped separately, so that an & or a line break in the player's text
  // cannot cut the query short. The separators between the fields stay as they are.
  OpenPage(fmt::format("mailto:{}?subject={}&body={}", NetworkConfig::MAIL_TO, EscapeURL(title), EscapeURL(body)));
}

std::string Infra::EscapeURL(const std::string& url) { return url.empty() ? url : Http::Escape(url); }

void Infra::OpenAgreement() { OpenPage(NetworkConfig::AGREEMENT_URL()); }
void Infra::OpenPrivacy() { OpenPage(NetworkConfig::PRIVACY_URL()); }
void Infra::ShowDeveloperPage() { OpenPage(NetworkConfig::MORE_GAMES_URL); }
void Infra::StorePage() { OpenPage(NetworkConfig::STORE_URL); }

void Infra::ShowCommunity() {
  // The device's language decides here, whereas the terms and privacy pages go by the country
  // stored in the game.
  const bool isKorean = Device::systemLanguage() == SystemLanguage::Korean;
  OpenPage(isKorean ? NetworkConfig::COMMUNITY_URL_CAFE : NetworkConfig::COMMUNITY_URL_FACEBOOK);
}

void Infra::OpenPage(const std::string& url) { url.empty() ? TellOfUnsetAddress() : Handset::OpenURL(url); }

// Differs from TellOfUnsetAddress in its text: here there was an address, but it did not open.
void Infra::TellOfUnopenedPage() {
  if (ModuleToast::IsInit()) ModuleToast::Show(ModuleText::GetLocal(kLocalUnopened));
}

}  // namespace pomble
