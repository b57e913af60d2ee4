// The script command that tells the stand-in for the phone's SDK how to answer.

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

[[maybe_unused]] const bool kTaught = Player::Teach("sdk", "METHOD success|cancel|fail", SetOutcome);

}  // namespace
}  // namespace pomble::drive
