// The script commands that tell the stand-in for the phone's SDK how to answer, and ask what it was told.

#include "drive/Player.h"
#include "game/net/QBP.h"
#include "platform/LocalSdk.h"

namespace pomble::drive {
namespace {

void SetOutcome(Player&, Player::Words words) {
  static const std::map<std::string, SdkOutcome> kOutcomes{
      {"success", SdkOutcome::Success}, {"cancel", SdkOutcome::Cancel}, {"fail", SdkOutcome::Fail}};
  QBP::Instance->sdk().SetOutcome(words[0], kOutcomes.at(words[1]));
}

void ExpectAchievement(Player&, Player::Words words) {
  const auto& reported = QBP::Instance->sdk().state().achievements;
  const auto found = reported.find("achievement_" + words[0]);
  const int percent = found == reported.end() ? 0 : found->second;
  if (percent != std::stoi(words[1])) throw Failure(fmt::format("it stands at {} percent", percent));
}

[[maybe_unused]] const bool kTaught[] = {
    Player::Teach("sdk", "METHOD success|cancel|fail", SetOutcome),
    Player::Teach("expect-achievement", "ID PERCENT", ExpectAchievement),
};

}  // namespace
}  // namespace pomble::drive
