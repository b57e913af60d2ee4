// The script commands that prove what the altar, the smith and the shaman do for the player.

#include "drive/Player.h"
#include "game/arena/ItemIngameSlot.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/UnitFighter.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserItemData.h"

namespace pomble::drive {
namespace {

using Words = Player::Words;

void SetBalance(Player& player, Words words) {
  static const std::map<std::string, RewardType> kCurrencies{{"coins", RewardType::Coin},
                                                             {"gems", RewardType::Gem},
                                                             {"stones", RewardType::Mat4},
                                                             {"followers", RewardType::Follower}};
  // Checked first so that an unknown name ends in a Failure with a message, not in the exception
  // that `at` would throw.
  if (!kCurrencies.contains(words[0])) throw Failure("no such currency");
  player.session.server().SetBalance(UserInfoData::me()->UserID, kCurrencies.at(words[0]), std::stoi(words[1]));
}

// Builds the selected fighter again from its own data and takes the difference between the two as
// the bonus: 120 attack in play against 100 in the fresh copy makes 20. The words are keys into
// `remembered`, not numbers, so a script must have stored both figures beforehand.
void ExpectTotemBonus(Player& player, Words words) {
  const InDataFighter& backed = *IngameEnv::instance->selectFighter->data;
  const auto plain = InDataFighter::Create(backed.fighterData, backed.localData, backed.slot);
  const int attack = backed.AtkPower - plain->AtkPower;
  const int health = backed.Hp - plain->Hp;
  if (attack != std::stoi(player.remembered.at(words[0])) || health != std::stoi(player.remembered.at(words[1]))) {
    throw Failure(fmt::format("it has {} more attack and {} more health", attack, health));
  }
}

void ExpectMiracle(Player& player, Words words) {
  // Scripts count slots from 1 and the node path from 0, so slot 1 is miracleSlots[0].
  const auto slot = player.WaitFor(fmt::format("miracleSlots[{}]", std::stoi(words[0]) - 1));
  const auto item = slot->Get<ItemIngameSlot>()->userItemData;
  if (!item) throw Failure("the slot is empty");
  if (item->ItemID != std::stoi(words[1]) || item->Level != std::stoi(words[2])) {
    throw Failure(fmt::format("it holds item {} at level {}", item->ItemID, item->Level));
  }
}

// The array is there for its initialisers, which register the commands while the program's statics
// are set up.
[[maybe_unused]] const bool kTaught[] = {
    Player::Teach("balance", "coins|gems|stones|followers AMOUNT", SetBalance),
    Player::Teach("expect-totem-bonus", "ATTACK HEALTH", ExpectTotemBonus),
    Player::Teach("expect-miracle", "SLOT ITEM LEVEL", ExpectMiracle),
};

}  // namespace
}  // namespace pomble::drive
