/*
 * Finds totems, abilities, boxes, prices and sets, mostly by handing the tables to shared rules.
 * The overloads of `Data_TotemSet::GetData` form a chain: a deck and floor lead to three owned
 * totems, and these lead to the set that their TotemIDs form.
 */
#include "game/data/Data_Totem.h"
#include "game/data/Data_TotemAbility.h"
#include "game/data/Data_TotemBox.h"
#include "game/data/Data_TotemPrice.h"
#include "game/data/Data_TotemSet.h"
#include "game/data/Fronts.h"
#include "game/state/UserFaithData.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"
#include "model/rules/Formulas.h"
#include "model/rules/Lookups.h"

namespace pomble {

using fronts::As;
using fronts::tables;

Shared<Data_Totem> Data_Totem::GetData(int category, int grade, int totemType) {
  return As<Data_Totem>(FindTotem(tables(), category, grade, totemType));
}

SharedList<Data_Totem> Data_Totem::GetSetDatas(int category, int grade) {
  // Keeps all totem types of this category and grade, where `GetData` narrows the search to one
  // type.
  return As<Data_Totem>(
      table().Where([&](const TotemRow& row) { return row.Category == category && row.Grade == grade; }));
}

float Data_TotemAbility::GetValue(int abilityType, int grade, int value) {
  // The value is worked out from the tables for the given grade, not read from a single row's
  // field.
  return TotemAbilityValue(tables(), abilityType, grade, value);
}

bool Data_TotemAbility::IsMaxValue(int value) { return AbilityStep(value) >= 1; }

// Depends on table order, as the first row counts as the smallest box.
Shared<Data_TotemBox> Data_TotemBox::min() { return As<Data_TotemBox>(table().first()); }

Shared<Data_TotemBox> Data_TotemBox::max() { return As<Data_TotemBox>(FindTopTotemBox(tables())); }

int Data_TotemBox::totemCount() { return table().size(); }

Shared<Data_TotemBox> Data_TotemBox::GetDataByMat(int matCount) {
  return As<Data_TotemBox>(FindTotemBoxByMat(tables(), matCount));
}

Shared<Data_TotemBox> Data_TotemBox::GetDataByTotalMat(int matCount) {
  return As<Data_TotemBox>(FindTotemBoxByTotalMat(tables(), matCount));
}

int Data_TotemPrice::GetUpgradePrice(int grade) const {
  // The faith bonuses enter the price, so the same row and grade can cost different amounts as
  // they change.
  return TotemUpgradePrice(*this, grade, UserFaithData::bonuses());
}

Shared<Data_TotemSet> Data_TotemSet::GetData(int category, int grade) {
  return As<Data_TotemSet>(FindTotemSet(tables(), category, grade));
}

Shared<Data_TotemSet> Data_TotemSet::GetData(const Shared<UserTotemData>& body, const Shared<UserTotemData>& mask,
                                             const Shared<UserTotemData>& wing) {
  // A set takes all three parts, so one missing part means no set. The check also has to come
  // before the TotemIDs are read.
  if (!body || !mask || !wing) return nullptr;
  return As<Data_TotemSet>(FindTotemSet(tables(), body->TotemID, mask->TotemID, wing->TotemID));
}

Shared<Data_TotemSet> Data_TotemSet::GetData(const UserTotemDeckRecord& deck, int floor) {
  // The deck gives the ID of an owned totem, not its TotemID, hence the step through
  // `UserTotemData`. A part that is not found arrives as null and ends in the null answer above.
  const auto totem = [&](TotemType part) { return UserTotemData::GetData(deck.GetTotem(floor, part)); };
  return GetData(totem(TotemType::Body), totem(TotemType::Mask), totem(TotemType::Wing));
}

Shared<Data_TotemSet> Data_TotemSet::GetData(const Shared<UserTotemDeckData>& deck, int floor) {
  // Lets callers pass the shared deck itself; it must not be null.
  return GetData(*deck, floor);
}

}  // namespace pomble
