/*
 * Keeps three lasting decks and works out a deck's sets and total strength. Each call of GetData
 * for a type hands out the same shared object, so SetData copies new contents into it and holders
 * of the pointer see the change.
 */
#include "game/state/UserTotemDeckData.h"

#include "game/state/UserTotemData.h"
#include "model/Choose.h"

namespace pomble {

Shared<UserTotemDeckData> UserTotemDeckData::GetData(DeckType type) {
  static const auto saved = MakeShared<UserTotemDeckData>();
  static const auto edited = MakeShared<UserTotemDeckData>();
  static const auto ghost = MakeShared<UserTotemDeckData>();
  return Choose(static_cast<int>(type), {saved, edited, ghost});
}

void UserTotemDeckData::SetData(const std::optional<UserTotemDeckRecord>& deck) {
  if (deck) *GetData(DeckType::Me) = *deck;
}

void UserTotemDeckData::SetData(const Shared<UserTotemDeckData>& deck) {
  if (deck) GetData(DeckType::Me)->CopyData(deck);
}

std::vector<std::int64_t> UserTotemDeckData::GetList(const Shared<UserTotemDeckData>& deck) {
  const auto ids = deck->slots();
  return {ids.begin(), ids.end()};
}

SharedList<Data_TotemSet> UserTotemDeckData::GetTotemSet() const {
  SharedList<Data_TotemSet> sets;
  for (int floor = 0; floor < kFloors; ++floor) {
    // A floor without a set is skipped, so a position in the result is no floor number.
    if (auto set = Data_TotemSet::GetData(*this, floor)) sets.push_back(std::move(set));
  }
  return sets;
}

int UserTotemDeckData::GetStatusSum() const {
  int sum = 0;
  for (const std::int64_t id : slots()) {
    // An id that finds no totem adds nothing to the sum.
    if (const auto totem = UserTotemData::GetData(id)) sum += totem->status();
  }
  return sum;
}

}  // namespace pomble
