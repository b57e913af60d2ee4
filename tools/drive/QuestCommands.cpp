/*
 * Adds script commands that check whether the player's deeds have moved quests and achievements,
 * and whether a command changes a text on screen. Deeds go by short names, which a table ties to
 * the game's own kinds. The checks read the game's state and throw Failure when a counter or text
 * has not moved.
 */
#include "drive/Player.h"
#include "drive/Sight.h"
#include "game/quest/QuestViewData.h"
#include "game/state/UserInfoData.h"

namespace pomble::drive {
namespace {

/// The kind of quest that a deed moves, and the kind of achievement if there is one.
struct Deed {
  QuestCompleteType quest;
  std::optional<AchievementType> achievement = std::nullopt;
};

const Deed& DeedNamed(const std::string& name) {
  using enum AchievementType;
  using enum QuestCompleteType;
  // Entries from "income" on name no achievement, and for those only the quest is checked.
  static const std::map<std::string, Deed> kDeeds{{"upgrades", {UpgradeTotem, UpgradeTotemCount}},
                                                  {"rerolls", {ChangeOption, ChangeOptionCount}},
                                                  {"totems", {MakeTotem, MakeTotemCount}},
                                                  {"wood", {UseMat1, UseMat1Count}},
                                                  {"clay", {UseMat2, UseMat2Count}},
                                                  {"feathers", {UseMat3, UseMat3Count}},
                                                  {"coins", {UseCoin, UseCoinCount}},
                                                  {"gems", {UseGem, UseGemCount}},
                                                  {"miracles", {UseMiracle, UseMiraclecount}},
                                                  {"income", {GetCoin}},
                                                  {"wins", {WinNormalLeague}},
                                                  {"area-wins", {WinCertainArea}},
                                                  {"area-losses", {LoseCertainArea}},
                                                  {"duels", {WinPvp}},
                                                  {"shares", {Share}},
                                                  {"pictures", {TakeScreenShot}}};
  // Checked first so that a misspelt name fails with a message that repeats it.
  if (!kDeeds.contains(name)) throw Failure("there is no counter of " + name);
  return kDeeds.at(name);
}

void ExpectCounted(Player&, Player::Words names) {
  for (const auto& name : names) {
    const Deed& deed = DeedNamed(name);
    // One quest of the right kind with a value above zero is enough. If none of that kind is in
    // the list, the deed counts as not counted.
    const bool hasMoved = std::ranges::any_of(QuestViewData::GetAllProgressOrClearList(), [&](const auto& row) {
      return row.data->CompleteType == deed.quest && row.userQuestData->Value > 0;
    });
    if (!hasMoved) throw Failure("no quest has counted " + name);
    if (deed.achievement && UserInfoData::me()->GetUserAchievementValue(*deed.achievement) == 0) {
      throw Failure("no achievement has counted " + name);
    }
  }
}

// Calls the session's server directly, for the account that is being played.
void OpenQuests(Player& player, Player::Words) { player.session.server().OpenAllQuests(UserInfoData::me()->UserID); }

void ExpectChange(Player& player, Player::Words words) {
  // Texts are compared as a whole list, so a node that appears or goes away is a change as well.
  const auto texts = [&] {
    std::vector<std::string> found;
    for (const auto& node : FindVisible(words[0])) found.push_back(TextOf(*node));
    return found;
  };
  // This must be read before the command is played, or its effect would already be part of the
  // starting point.
  const auto before = texts();
  player.Play(words.subspan(2));
  // The seconds run from the end of the command. A change that came during it passes, but not one
  // that has already been undone.
  if (!player.session.RunUntil([&] { return texts() != before; }, std::stof(words[1])))
    throw Failure("it is as it was");
}

[[maybe_unused]] const bool kTaught[] = {
    Player::Teach("open-quests", "", OpenQuests),
    Player::Teach("expect-counted", "DEED [DEED...]", ExpectCounted),
    Player::Teach("expect-change", "PATH SECONDS COMMAND [ARGUMENT...]", ExpectChange),
};

}  // namespace
}  // namespace pomble::drive
