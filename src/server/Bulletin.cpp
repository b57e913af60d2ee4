/*
 * Loads the bulletin from JSON and rejects it as a whole if a mail or coupon has a reward that
 * does not qualify. Read parses the file and then has CheckRewards look at the rewards, whose type
 * names are resolved through a fixed table. A fault found in either step becomes a StartError that
 * names the file.
 */
#include "server/Bulletin.h"

#include <fmt/format.h>

#include <fstream>

#include "model/Choose.h"
#include "model/Json.h"
#include "model/records/PlayerRecords.h"
#include "server/ServerOptions.h"

namespace pomble::server {
namespace {

const std::map<std::string, RewardType> kRewardNames = {
    {"Coin", RewardType::Coin},
    {"Follower", RewardType::Follower},
    {"Gem", RewardType::Gem},
    {"Mat1", RewardType::Mat1},
    {"Mat2", RewardType::Mat2},
    {"Mat3", RewardType::Mat3},
    {"Mat4", RewardType::Mat4},
    {"FaithToken", RewardType::FaithToken},
    {"Totem", RewardType::Totem},
    {"GradeTotem", RewardType::GradeTotem},
    {"GradeTotemSet", RewardType::GradeTotemSet},
    {"Gacha", RewardType::Gacha},
};

// A mail may leave its reward type empty and give nothing, while a coupon has to give something.
// The error is a JsonError, so that Read adds the file's name to it as it does for a parsing
// fault.
void CheckRewards(const Bulletin& bulletin) {
  for (const auto& mail : bulletin.mails) {
    // The summary reply has no room for totems.
    const bool isCurrency = UserInfoRecord::BalanceOf(mail.reward.rewardType()) && mail.reward.count > 0;
    if (!mail.reward.type.empty() && !isCurrency) {
      throw JsonError(fmt::format("mail {} must give an amount of a currency, or nothing", mail.id));
    }
  }
  for (const auto& coupon : bulletin.coupons) {
    // A misspelt type name also ends up here, since rewardType turns any name that is not in the
    // table into None.
    if (coupon.reward.rewardType() == RewardType::None || coupon.reward.count <= 0) {
      throw JsonError("a coupon must give an amount of a known reward");
    }
  }
}

}  // namespace

// An empty text counts as missing and gives way to US. Each line break grows into two characters,
// so "a", a break and "b" come out as four.
std::string Bulletin::Words::In(Country language) const {
  const auto own = Choose<std::string_view>(static_cast<int>(language), {KR, US, JP, CHS, CHT});
  std::string text;
  for (const char letter : own.empty() ? std::string_view(US) : own) {
    text += letter == '\n' ? std::string("\\n") : std::string(1, letter);
  }
  return text;
}

RewardType Bulletin::Reward::rewardType() const {
  const auto found = kRewardNames.find(type);
  return found == kRewardNames.end() ? RewardType::None : found->second;
}

Bulletin Bulletin::Read(const std::filesystem::path& file) try {
  std::ifstream stream(file);
  if (!stream) throw StartError(fmt::format("{} cannot be read.", file.string()));
  auto bulletin = ParseJson<Bulletin>(std::string(std::istreambuf_iterator<char>(stream), {}));
  CheckRewards(bulletin);
  return bulletin;
} catch (const JsonError& error) {
  throw StartError(fmt::format("{}: {}.", file.string(), error.what()));
}

}  // namespace pomble::server
