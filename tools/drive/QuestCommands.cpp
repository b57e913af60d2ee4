#include "drive/Player.h"
#include "drive/Sight.h"
#include "game/state/UserInfoData.h"

namespace pomble::drive {
namespace {

void ExpectCounted(Player&, Player::Words deeds) {
  using enum AchievementType;
  static const std::map<std::string, AchievementType> kCounters{
      {"upgrades", UpgradeTotemCount}, {"rerolls", ChangeOptionCount}, {"totems", MakeTotemCount},
      {"wood", UseMat1Count},          {"clay", UseMat2Count},         {"feathers", UseMat3Count},
      {"coins", UseCoinCount},         {"gems", UseGemCount},          {"miracles", UseMiraclecount}};
  for (const auto& deed : deeds) {
    if (!kCounters.contains(deed)) throw Failure("there is no counter of " + deed);
    if (UserInfoData::me()->GetUserAchievementValue(kCounters.at(deed)) == 0) throw Failure(deed + " stand at zero");
  }
}

void ExpectChange(Player& player, Player::Words words) {
  const auto texts = [&] {
    std::vector<std::string> found;
    for (const auto& node : FindVisible(words[0])) found.push_back(TextOf(*node));
    return found;
  };
  const auto before = texts();
  player.Play(words.subspan(2));
  if (!player.session.RunUntil([&] { return texts() != before; }, std::stof(words[1])))
    throw Failure("it is as it was");
}

[[maybe_unused]] const bool kTaught[] = {
    Player::Teach("expect-counted", "DEED [DEED...]", ExpectCounted),
    Player::Teach("expect-change", "PATH SECONDS COMMAND [ARGUMENT...]", ExpectChange),
};

}  // namespace
}  // namespace pomble::drive
