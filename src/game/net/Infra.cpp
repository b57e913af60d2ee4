#include "game/net/Infra.h"

#include <array>

#include "game/net/NetworkConfig.h"
#include "game/net/QBP.h"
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
static_assert(kAchievementIDs.size() == static_cast<size_t>(AchieveType::FlamesMaster) + 1);

}  // namespace

void Infra::ReportAchieve(AchieveType condition, float progress) {
  const int percent = RoundHalfEven(Clamp(progress, 0.0f, 1.0f) * 100);
  const std::string id = GetAchieveID(condition);
  percent >= 100 ? QBP::AchievementUnlock(id) : QBP::AchievementIncrease(id, percent);
}

void Infra::ReportRank(RankType rankType, std::int64_t score) {
  QBP::LeaderboardScore(GetRankID(rankType), static_cast<int>(score));
}

std::string Infra::GetAchieveID(AchieveType achieveType) {
  const auto index = static_cast<size_t>(achieveType);
  return index < kAchievementIDs.size() ? std::string("achievement_") + kAchievementIDs[index] : "";
}

std::string Infra::GetRankID(RankType rankType) {
  return rankType == RankType::GodofGod ? "leaderboard_god_of_god" : "";
}

void Infra::OpenAgreement() { Handset::OpenURL(NetworkConfig::AGREEMENT_URL()); }
void Infra::OpenPrivacy() { Handset::OpenURL(NetworkConfig::PRIVACY_URL()); }
void Infra::StorePage() { Handset::OpenURL(NetworkConfig::STORE_URL); }

}  // namespace pomble
