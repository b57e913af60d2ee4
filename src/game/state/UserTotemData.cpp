/*
 * Tracks totems in three places: the record cache holds the player's own unsold ones, totemsByKind
 * also keeps sold ones for the collection, and otherTotems holds those of other players. Records
 * of the player's totems enter through Receive, which updates the first two together. The
 * inventory lists are built from the cache into the one list behind curList, which each new
 * request overwrites. Several methods ask the totem decks what is equipped, since a totem does not
 * carry that itself.
 */
#include "game/state/UserTotemData.h"

#include <tuple>

#include "game/data/DataManager.h"
#include "game/data/Data_TotemAbility.h"
#include "game/state/UserTotemDeckData.h"
#include "model/rules/Formulas.h"

namespace pomble {

namespace {

std::unordered_map<int, SharedList<UserTotemData>> totemsByKind;
std::unordered_map<std::int64_t, Shared<UserTotemData>> otherTotems;

// Copies the owned totems into curList and filters and sorts them there, so the cache is
// untouched. The returned reference is to that same list, and the next call changes what an
// earlier caller holds.
template <class Predicate>
SharedList<UserTotemData>& FillInventory(TotemType type, DeckType without, Predicate accepts) {
  // A type outside the range from Body to Wing turns the part filter off.
  const bool anyPart = type < TotemType::Body || type > TotemType::Wing;
  const auto deck = UserTotemDeckData::GetData(without);
  SharedList<UserTotemData>& totems = UserTotemData::curList() = UserTotemData::list();
  std::erase_if(totems, [&](const auto& totem) {
    const auto kind = totem->totemData();
    // Totems without a table row have to go before the sort, which reads the row unchecked.
    return !kind || deck->IsEquip(totem->ID) || !(anyPart || kind->totemType() == type) || !accepts(*kind);
  });
  std::ranges::stable_sort(totems, {}, [](const auto& totem) {
    const auto kind = totem->totemData();
    // Negated values put high grades and then high levels first: grade 4 at level 1 gives (-4, -1)
    // and comes before grade 3 at level 9 with (-3, -9). The part type decides among equals.
    return std::tuple(-kind->Grade, -totem->Level, kind->TotemType);
  });
  return totems;
}

}  // namespace

Shared<UserTotemData> UserTotemData::Receive(const UserTotemRecord& record) {
  auto totem = MakeShared<UserTotemData>(record);
  SharedList<UserTotemData>& kind = totemsByKind[record.TotemID];
  // Drops the older object of the same id, so that a repeated record does not count twice in its
  // kind.
  std::erase_if(kind, [&](const auto& other) { return other->ID == record.ID; });
  kind.push_back(totem);
  // A sold totem is filed under its kind only.
  if (!record.Sold) Put(totem);
  return totem;
}

void UserTotemData::ReadData(OptionalList<UserTotemRecord>& records) {
  if (!records) return;
  CachedRecord::Clear();
  totemsByKind.clear();
  for (const UserTotemRecord& record : *records) {
    // Asks the cache directly, because the class's own GetData also searches other players' totems
    // and a match there would wrongly skip the record. The first unsold record of an id wins over
    // later ones.
    if (!CachedRecord::GetData(record.ID)) Receive(record);
  }
  records->clear();
}

void UserTotemData::SetData(const std::optional<UserTotemRecord>& record) {
  if (record) Receive(*record);
}

void UserTotemData::SetData(const OptionalList<UserTotemRecord>& records) {
  // Emptied first, so an absent list leaves no value, while an empty one leaves a list without
  // entries.
  cacheList().reset();
  if (!records) return;
  SharedList<UserTotemData>& received = cacheList().emplace();
  for (const UserTotemRecord& record : *records) received.push_back(Receive(record));
}

void UserTotemData::SetAsSoldAndRemove(std::int64_t id) {
  const auto totem = CachedRecord::GetData(id);
  if (id == 0 || !totem) return;
  // The mark is set on the object before it leaves the cache. totemsByKind is not touched, so the
  // kind keeps its entry for the collection.
  totem->Sold = true;
  Erase(id);
}

void UserTotemData::Clear() {
  CachedRecord::Clear();
  totemsByKind.clear();
  ResetOtherTotem();
  curList().clear();
  cacheList().reset();
}

void UserTotemData::SetDataOther(const OptionalList<UserTotemRecord>& records) {
  // The former totems go even when the new list is absent.
  ResetOtherTotem();
  if (!records) return;
  for (const UserTotemRecord& record : *records) AddOtherTotem(MakeShared<UserTotemData>(record));
}

void UserTotemData::ResetOtherTotem() { otherTotems.clear(); }

void UserTotemData::AddOtherTotem(const Shared<UserTotemData>& totem) {
  if (totem) otherTotems[totem->ID] = totem;
}

Shared<UserTotemData> UserTotemData::GetData(std::int64_t id) {
  if (id == 0) return nullptr;
  // The player's own totem takes precedence over another player's with the same id.
  if (auto own = CachedRecord::GetData(id)) return own;
  const auto other = otherTotems.find(id);
  return other == otherTotems.end() ? nullptr : other->second;
}

SharedList<UserTotemData> UserTotemData::GetDataByTotemId(int totemId) {
  const auto found = totemsByKind.find(totemId);
  return found == totemsByKind.end() ? SharedList<UserTotemData>() : found->second;
}

Shared<UserTotemData> UserTotemData::GetCollectionTotem(int totemId) {
  const auto totems = GetDataByTotemId(totemId);
  const auto deck = UserTotemDeckData::GetData(DeckType::Me);
  // Picks an equipped totem first, then an unsold one, then the higher level, and last the higher
  // deck slot. An equipped one at level 2 thus beats an unsold one at level 9, which beats a sold
  // one at level 12.
  const auto best = std::ranges::max_element(totems, {}, [&](const auto& totem) {
    const bool equipped = deck->IsEquip(totem->ID);
    return std::tuple(equipped, equipped || !totem->Sold, totem->Level, deck->GetTotemSlot(totem->ID));
  });
  return best == totems.end() ? nullptr : *best;
}

bool UserTotemData::HasGrade(TotemGrade grade) {
  return std::ranges::any_of(list(), [&](const auto& totem) {
    const auto kind = totem->totemData();
    return kind && kind->Grade == static_cast<int>(grade);
  });
}

SharedList<UserTotemData>& UserTotemData::GetTotemList(TotemType type) {
  return FillInventory(type, DeckType::Current, [](const TotemRow&) { return true; });
}

// Leaves out totems of the saved deck and those of grade Legend. A `grade` of 0 or less accepts
// the other grades.
SharedList<UserTotemData>& UserTotemData::GetTotemListForMerge(TotemType type, int grade) {
  return FillInventory(type, DeckType::Me, [&](const TotemRow& kind) {
    return kind.Grade != static_cast<int>(TotemGrade::Legend) && (grade <= 0 || kind.Grade == grade);
  });
}

SharedList<UserTotemData>& UserTotemData::curList() {
  static SharedList<UserTotemData> totems;
  return totems;
}

std::optional<SharedList<UserTotemData>>& UserTotemData::cacheList() {
  static std::optional<SharedList<UserTotemData>> totems;
  return totems;
}

const Shared<UserTotemData>& UserTotemData::empty() {
  static const auto blank = MakeShared<UserTotemData>();
  return blank;
}

Shared<Data_Totem> UserTotemData::totemData() const { return Data_Totem::GetData(TotemID); }

// The grade comes from the table row, so the totem's kind must exist; the blank totem is no valid
// subject here.
float UserTotemData::GetAbilityValue(int index) const {
  return Data_TotemAbility::GetValue(GetAbilityType(index), totemData()->Grade, GetAbilityRoll(index));
}

int UserTotemData::totemAtk() const { return TotemAttack(DataManager::tables(), *totemData(), Level); }

int UserTotemData::totemHP() const { return TotemHealth(DataManager::tables(), *totemData(), Level); }

int UserTotemData::status() const { return TotemPower(DataManager::tables(), *totemData(), Level); }

// A negative result puts this totem first. Being equipped in the saved deck is checked before
// being sold, and the level comes last: level 5 against 3 gives 0 - 1 = -1, so the higher level
// leads.
int UserTotemData::CompareTo(const Shared<UserTotemData>& other) const {
  const auto deck = UserTotemDeckData::GetData(DeckType::Me);
  if (!other || deck->IsEquip(ID)) return -1;
  if (deck->IsEquip(other->ID)) return 1;
  if (other->Sold) return -1;
  if (Sold) return 1;
  return (Level < other->Level) - (Level > other->Level);
}

}  // namespace pomble
