/*
 * Draws, creates, pays out and removes totems. GiveReward is the entry for rewards of any type: it
 * sends currencies to the player and repeats a draw for the types that yield totems. New totems
 * pass through GiveTotem, which rolls their abilities before storing them. All chance comes from
 * the world's dice, so adding or reordering a draw changes the results of those after it.
 */
#include "server/rules/Totems.h"

namespace pomble::server {
namespace {

struct AbilityFields {
  int UserTotemRecord::* type;
  int UserTotemRecord::* roll;
};

// Pairs each ability slot's type with its roll, so that RollAbilities can fill the numbered fields
// in a loop.
constexpr AbilityFields kAbilityFields[] = {
    {&UserTotemRecord::AbilityType1, &UserTotemRecord::AbilityValue1},
    {&UserTotemRecord::AbilityType2, &UserTotemRecord::AbilityValue2},
    {&UserTotemRecord::AbilityType3, &UserTotemRecord::AbilityValue3},
};

void GiveOneDraw(Player& player, RewardType type, int id, TotemList& totems) {
  Dice& dice = player.world.dice;
  if (type == RewardType::Totem) {
    totems.push_back(GiveTotem(player, *player.tables.totem.Find(id)));
  } else if (type == RewardType::GradeTotem) {
    totems.push_back(
        GiveTotem(player, *DrawTotemKind(player, id, kTotemParts[dice.Between(0, kTotemParts.size() - 1)])));
  } else if (type == RewardType::GradeTotemSet) {
    // A body is drawn only to choose the family, whose three parts are then given.
    const int family = DrawTotemKind(player, id, TotemType::Body)->Category;
    std::ranges::copy(GiveTotemSet(player, family, id), std::back_inserter(totems));
  } else {
    const auto& prizes = player.tables.gacha.Group(id);
    // The weights are in the order of the prizes, so the index drawn from one fits the other.
    std::vector<double> weights;
    for (const auto& prize : prizes) weights.push_back(prize->Prob);
    const auto& prize = prizes[dice.Weighted(weights)];
    // A prize may itself be a gacha, which is then drawn in turn, so the table must not lead back
    // to the same group.
    GiveReward(player, static_cast<RewardType>(prize->RewardType), prize->RewardID, 1, totems);
  }
}

}  // namespace

Shared<TotemRow> DrawTotemKind(Player& player, int grade, TotemType part) {
  return player.world.dice.Pick(player.tables.totem.Where(
      [&](const TotemRow& kind) { return kind.Grade == grade && kind.totemType() == part && kind.SpecialType == 0; }));
}

void RollAbilities(Player& player, UserTotemRecord& totem) {
  const auto kind = player.tables.totem.Find(totem.TotemID);
  auto abilities = player.tables.totemability.Where(
      [&](const TotemAbilityRow& ability) { return ability.TotemType == 0 || ability.TotemType == kind->TotemType; });
  player.world.dice.Shuffle(abilities);
  // Cutting a shuffled list keeps the abilities distinct. Grade 1 gets none and grade 3 gets two,
  // or fewer if not enough fit.
  abilities.resize(std::min<std::size_t>(abilities.size(), kind->Grade - 1));

  // All slots are written, the unused ones with 0, so nothing is left of an earlier roll.
  for (std::size_t i = 0; i < std::size(kAbilityFields); ++i) {
    const bool has = i < abilities.size();
    totem.*kAbilityFields[i].type = has ? abilities[i]->AbilityType : 0;
    totem.*kAbilityFields[i].roll = has ? player.world.dice.Between(0, UserTotemRecord::kMaxRoll) : 0;
  }
}

UserTotemRecord GiveTotem(Player& player, const TotemRow& kind, int level) {
  UserTotemRecord totem{.TotemID = kind.TotemID};
  // A level above the grade's maximum is lowered to it: 30 becomes 20 if the maximum is 20. The
  // outer max keeps it at 1 or more.
  totem.Level = std::max(1, std::min(level, TotemMaxLevel(player.tables, kind.Grade)));
  RollAbilities(player, totem);
  totem = player.AddTotem(totem);
  // Set after the totem is stored, so the mark is not in the saved row.
  totem.IsNew = 1;
  return totem;
}

TotemList GiveTotemSet(Player& player, int family, int grade, int level) {
  TotemList totems;
  for (const TotemType part : kTotemParts) {
    totems.push_back(GiveTotem(player, *FindTotem(player.tables, family, grade, static_cast<int>(part)), level));
  }
  return totems;
}

void GiveReward(Player& player, RewardType type, int id, int count, TotemList& totems) {
  switch (type) {
    case RewardType::Totem:
    case RewardType::GradeTotem:
    case RewardType::GradeTotemSet:
    case RewardType::Gacha:
      for (int i = 0; i < count; ++i) GiveOneDraw(player, type, id, totems);
      break;
    default:
      player.Give(type, count);
  }
}

void RemoveTotem(Player& player, UserTotemRecord totem) {
  // The parameter is a copy, and the whole of it is written back, so the caller must pass the
  // totem as it now stands.
  totem.Sold = true;
  player.UpdateTotem(totem);
  player.totemDeck().Remove(totem.ID);
}

}  // namespace pomble::server
