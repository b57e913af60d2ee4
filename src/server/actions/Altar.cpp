// The totems that a player owns: the deck, upgrades, sales and the inventory's size.

#include "server/actions/Actions.h"
#include "server/rules/Totems.h"

namespace pomble::server {
namespace {

int GradeOf(Player& player, const UserTotemRecord& totem) { return player.tables.totem.Find(totem.TotemID)->Grade; }

// The actions change a copy of the record, so nothing is stored until UpdateTotem writes it back
// here.
ResTotemData SaveTotem(Player& player, const UserTotemRecord& totem) {
  player.UpdateTotem(totem);
  ResTotemData reply;
  reply.totemid = totem.ID;
  reply.totemdata = totem;
  return reply;
}

}  // namespace

ResUserInfoData EquipTotem(Player& player, const Request& request) {
  using Deck = UserTotemDeckRecord;
  // Ids refuses a repeated id other than 0, so one totem cannot fill two slots.
  const auto ids = request.Ids("totemlist");
  Require(ids.size() == Deck::kSlots);
  for (int slot = 0; slot < Deck::kSlots; ++slot) {
    if (ids[slot] != 0) {
      // Slots run in groups of kParts: the remainder picks the part that the totem must be, and
      // the quotient is the group, which TotemStep must exceed. Slot kParts + 1 is part 1 of group
      // 1 and needs a TotemStep of at least 2. Empty slots skip both checks.
      const auto kind = player.tables.totem.Find(Found(player.FindTotem(ids[slot]))->TotemID);
      Require(kind->totemType() == kTotemParts[slot % Deck::kParts] &&
              slot / Deck::kParts < player.levelRow()->TotemStep);
    }
    // Earlier slots are already set when a later one is refused; the rollback of the transaction
    // undoes them.
    player.totemDeck().Set(slot, ids[slot]);
  }
  ResUserInfoData reply;
  reply.totemdeck = player.totemDeck();
  return reply;
}

ResTotemData UpgradeTotem(Player& player, const Request& request) {
  UserTotemRecord totem = *Found(player.FindTotem(request.Id("totemid")));
  const int grade = GradeOf(player, totem);
  // Two separate caps apply, one from the totem's grade and one from the player's level.
  Require(totem.Level < TotemMaxLevel(player.tables, grade) && totem.Level < player.levelRow()->MaxTotemLevel);

  // The price row is that of the level being left, so payment comes before the increment. Pay
  // throws when it refuses, which leaves the level and the counters as they were.
  player.Pay(RewardType::Coin, TotemUpgradePrice(*player.tables.totemprice.Find(totem.Level), grade, player.faith()));
  ++totem.Level;
  Increase(player.user().TotalTotemUpgradeCount);
  player.CountForQuests(QuestCompleteType::UpgradeTotem);
  return SaveTotem(player, totem);
}

ResTotemData RefreshTotemAbility(Player& player, const Request& request) {
  UserTotemRecord totem = *Found(player.FindTotem(request.Id("totemid")));
  const int grade = GradeOf(player, totem);
  // Totems of the Common grade or below are refused before anything is paid.
  Require(grade > static_cast<int>(TotemGrade::Common));

  player.Pay(RewardType::Mat4, TotemAbilityChangePrice(player.tables, grade));
  RollAbilities(player, totem);
  Increase(player.user().TotalOptionChangeCount);
  player.CountForQuests(QuestCompleteType::ChangeOption);
  return SaveTotem(player, totem);
}

// A totem that is still in the saved deck may be sold: the player has taken it out of the deck being edited.
ResTotemData SellTotem(Player& player, const Request& request) {
  const auto ids = request.Ids("totemlist");
  Require(!ids.empty());
  // Each totem is looked up, paid for and removed in turn. An unknown id, 0 included, refuses the
  // whole sale, and the coins already given are rolled back.
  for (const auto id : ids) {
    const UserTotemRecord totem = *Found(player.FindTotem(id));
    player.Give(RewardType::Coin, player.tables.totemprice.Find(totem.Level)->GetSellPrice(GradeOf(player, totem)));
    RemoveTotem(player, totem);
  }
  ResTotemData reply;
  reply.totemlist = ids;
  reply.totemdeck = player.totemDeck();
  return reply;
}

ResUserInfoData UpgradeInven(Player& player, const Request&) {
  // Rows are keyed by the current size, so a size without a row cannot be extended.
  const auto step = Found(player.tables.toteminven.Find(player.user().Inven));
  player.Pay(RewardType::Gem, step->NeedGem);
  player.user().Inven = step->AfterInven;
  return {};
}

}  // namespace pomble::server
