/*
 * Sums the attack, HP and abilities of a totem deck, caps them, and joins them with a fighter's
 * own values for display or battle. Deck queries start from SumDeck and pass through Capped, with
 * WithSets adding the completed sets where they are wanted. Fighter queries start from
 * OwnStatuses, and AddBacking then puts the capped deck values beside the fighter's own instead of
 * adding them in. Nothing is stored between calls, so a changed deck shows at the next one.
 */
#include "game/battle/InDataStatus.h"

#include <algorithm>

#include "game/data/ConfigData.h"
#include "game/data/Data_Equip.h"
#include "game/data/Data_Status.h"
#include "game/data/Data_TotemSet.h"
#include "game/state/UserTotemData.h"

namespace pomble {
namespace {

using List = InDataStatus::List;

/// A sum this close to its cap counts as having reached it.
constexpr float kNearlyMax = 0.99f;

// Merges a repeated status into its first entry, so the list keeps the order in which statuses
// were met.
void Add(List& sums, UnitStatus status, float value) {
  const auto found = std::ranges::find(sums, status, &InDataStatus::StatusType);
  if (found == sums.end()) {
    sums.push_back({.StatusType = status, .StatusValue = value});
  } else {
    found->StatusValue += value;
  }
}

/// Attack, HP, and then the abilities as they are first met.
List SumDeck(const UserTotemDeckData& deck) {
  // These two stay at the front even for an empty deck, because the battle version of GetStatus
  // reads them by index and then erases them.
  List sums{{.StatusType = UnitStatus::AtkPower}, {.StatusType = UnitStatus::Hp}};
  for (const int64_t id : deck.slots()) {
    // An id of 0 is an empty slot, and an id without a record is skipped as well.
    const auto totem = id == 0 ? nullptr : UserTotemData::GetData(id);
    if (!totem) continue;
    Add(sums, UnitStatus::AtkPower, totem->totemAtk());
    Add(sums, UnitStatus::Hp, totem->totemHP());
    for (const auto& [type, value] : {std::pair(totem->AbilityType1, totem->abilityValue1()),
                                      std::pair(totem->AbilityType2, totem->abilityValue2()),
                                      std::pair(totem->AbilityType3, totem->abilityValue3())}) {
      // Type 0 means that the totem has no ability in that place.
      if (type != 0) Add(sums, static_cast<UnitStatus>(type), value);
    }
  }
  return sums;
}

// Snaps a value up to its cap as well as down to it. With a cap of 50 the threshold is 49.5, so
// 49.6 and 60 both become 50 with IsMax set, while 49 stays as it is.
List Capped(List sums) {
  for (InDataStatus& entry : sums) {
    const float max = Data_Status::GetValue(entry.StatusType);
    entry.IsMax = entry.StatusValue >= kNearlyMax * max;
    if (entry.IsMax) entry.StatusValue = max;
  }
  return sums;
}

List WithSets(List entries, const UserTotemDeckData& deck) {
  std::ranges::copy(InDataStatus::GetTotemDeckSetEffectData(deck), std::back_inserter(entries));
  return entries;
}

/// Every status, at the value that `known` gives it or else at 0.
InDataStatus::Dic AllStatuses(const List& known) {
  InDataStatus::Dic all;
  for (int i = 1; i < static_cast<int>(UnitStatus::MAX); ++i) {
    // The key alone doesn't fill the entry's own StatusType, which would stay None for a status
    // that `known` lacks.
    all[static_cast<UnitStatus>(i)].StatusType = static_cast<UnitStatus>(i);
  }
  for (const InDataStatus& entry : known) {
    // Replaces the whole entry, its IsMax included, and drops entries whose type isn't among the
    // keys.
    if (all.contains(entry.StatusType)) all[entry.StatusType] = entry;
  }
  return all;
}

// The map is ordered by key, so the list comes out in the order of the enum.
List ValuesOf(const InDataStatus::Dic& statuses) {
  List values;
  for (const auto& [type, entry] : statuses) values.push_back(entry);
  return values;
}

// The tribe scales attack and HP by a fraction but is added to the rest. The weapon's attack comes
// after the scaling: a base of 100, a tribe bonus of 0.1 and a weapon of 20 give 100 * 1.1 + 20 =
// 130.
List OwnStatuses(const UserFighterData& data, const TribeRow& tribe) {
  using enum UnitStatus;
  const auto row = data.localData();
  const auto weapon = Data_Equip::GetData(data.WeaponID, 1);
  return {
      {AtkPower, row->AtkPower * (1 + tribe.AtkPower) + weapon->atkPower()},
      {Hp, row->Hp * (1 + tribe.Hp)},
      {Speed, row->Speed + tribe.Speed + weapon->Speed},
      {AtkRange, weapon->AtkRange},
      {AtkRate, weapon->AtkRate},
      {KnockPower, weapon->KnockPower},
      {StiffDelay, weapon->StiffDelay},
      {Stamina, row->Stamina + tribe.Stamina},
      {CriProb, row->CriProb + tribe.CriProb},
      {CriPower, row->CriPower + tribe.CriPower},
  };
}

/// Writes the backer's deck into `statuses`, and answers its sets.
List AddBacking(InDataStatus::Dic& statuses, bool isSelect, bool isGhost) {
  List sets;
  if (!isSelect && !isGhost) return sets;
  // The ghost's deck wins when both flags are set.
  const auto deck = UserTotemDeckData::GetData(isGhost ? DeckType::Ghost : DeckType::Me);
  for (const InDataStatus& entry : InDataStatus::GetStatus(*deck)) {
    if (entry.IsTotemSet) {
      sets.push_back(entry);
    } else if (statuses.contains(entry.StatusType)) {
      // Only the deck's share is written, so the fighter's own StatusValue stays apart from it.
      statuses[entry.StatusType].TotemStatusValue = entry.StatusValue;
    }
  }
  return sets;
}

}  // namespace

// The order matters: the totals are read before Capped can lower them, and the sort runs before
// the sets are appended so that they stay at the end.
List InDataStatus::GetStatus(const UserTotemDeckData& deck, float& atk, float& hp) {
  List sums = SumDeck(deck);
  atk = sums[0].StatusValue;
  hp = sums[1].StatusValue;
  sums.erase(sums.begin(), sums.begin() + 2);
  std::ranges::sort(sums, {}, &InDataStatus::StatusType);
  return Capped(WithSets(std::move(sums), deck));
}

List InDataStatus::GetStatus(const UserTotemDeckData& deck) { return Capped(WithSets(SumDeck(deck), deck)); }

float InDataStatus::GetStatus(const UserTotemDeckData& deck, UnitStatus status) {
  const List sums = Capped(SumDeck(deck));
  const auto found = std::ranges::find(sums, status, &InDataStatus::StatusType);
  return found == sums.end() ? 0 : found->StatusValue;
}

InDataStatus::Dic InDataStatus::GetTotemDeckStatusData(const UserTotemDeckData& deck) {
  // Fills in the missing statuses before capping, so that they get their IsMax by the same rule as
  // the others. The outer call turns the list back into a map.
  return AllStatuses(Capped(ValuesOf(AllStatuses(SumDeck(deck)))));
}

// Two sets of category 2 with grades 1 and 3 give one entry of grade 3, at the place where the
// category was first met.
List InDataStatus::GetTotemDeckSetEffectData(const UserTotemDeckData& deck) {
  List sets;
  for (const auto& set : deck.GetTotemSet()) {
    const auto found = std::ranges::find(sets, set->Category, &InDataStatus::TotemCategory);
    if (found == sets.end()) {
      sets.push_back({.IsTotemSet = true, .TotemCategory = set->Category, .TotemGrade = set->Grade});
    } else {
      found->TotemGrade = std::max(found->TotemGrade, set->Grade);
    }
  }
  return sets;
}

InDataStatus::Dic InDataStatus::GetFighterStatusDic(const UserFighterData& data, bool isSelect, bool isGhost) {
  Dic statuses = AllStatuses(GetStatus(data));
  AddBacking(statuses, isSelect, isGhost);
  return statuses;
}

List InDataStatus::GetStatus(const UserFighterData& data, bool isSelect, bool isGhost) {
  Dic statuses = AllStatuses(OwnStatuses(data, TribeRow{}));
  // OwnStatuses has no entry for this one, so without this line it would show 0.
  statuses[UnitStatus::RecoveryStamina].StatusValue = ConfigData::ADD_STAMINA;
  const List sets = AddBacking(statuses, isSelect, isGhost);
  List entries = ValuesOf(statuses);
  entries.insert(entries.end(), sets.begin(), sets.end());
  return entries;
}

List InDataStatus::GetStatus(const UserFighterData& data) { return OwnStatuses(data, *data.tribeData()); }

}  // namespace pomble
