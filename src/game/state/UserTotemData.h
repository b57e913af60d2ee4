#pragma once

#include <cstdint>

#include "game/data/Data_Totem.h"
#include "game/state/CachedRecord.h"
#include "model/records/InventoryRecords.h"

namespace pomble {

/// A totem. `list` holds the player's unsold ones; sold ones are remembered by kind for the collection, and a rival's
/// are kept apart.
struct UserTotemData : CachedRecord<UserTotemData, UserTotemRecord, &UserTotemRecord::ID> {
  using CachedRecord::CachedRecord;

  static void ReadData(OptionalList<UserTotemRecord>& records);
  static void SetData(const std::optional<UserTotemRecord>& record);
  /// Also makes the list `cacheList`.
  static void SetData(const OptionalList<UserTotemRecord>& records);
  static void SetAsSoldAndRemove(std::int64_t id);
  static void Clear();

  /// Replaces the other players' totems.
  static void SetDataOther(const OptionalList<UserTotemRecord>& records);
  static void ResetOtherTotem();
  static void AddOtherTotem(const Shared<UserTotemData>& totem);

  /// The player's totem, else another player's, else nothing.
  static Shared<UserTotemData> GetData(std::int64_t id);
  /// Every totem of a kind that the player ever had; empty for none.
  static SharedList<UserTotemData> GetDataByTotemId(int totemId);
  /// The one that the collection shows for a kind: equipped before unsold before sold, then the highest.
  static Shared<UserTotemData> GetCollectionTotem(int totemId);
  static bool HasGrade(TotemGrade grade);

  /// Refills `curList` with the totems outside the deck being edited, the best first. None takes every part.
  static SharedList<UserTotemData>& GetTotemList(TotemType type);
  /// The same with those that can be merged. Grade 0 takes every grade.
  static SharedList<UserTotemData>& GetTotemListForMerge(TotemType type, int grade);
  static SharedList<UserTotemData>& curList();
  /// The totems just received, for the screens that reveal them; absent when the reply had no list.
  static std::optional<SharedList<UserTotemData>>& cacheList();
  /// The blank record that inventories use as a placeholder.
  static const Shared<UserTotemData>& empty();

  Shared<Data_Totem> totemData() const;
  /// Ability 1 to 3, else 0.
  float GetAbilityValue(int index) const;
  float abilityValue1() const { return GetAbilityValue(1); }
  float abilityValue2() const { return GetAbilityValue(2); }
  float abilityValue3() const { return GetAbilityValue(3); }
  int totemAtk() const;
  int totemHP() const;
  /// A single rating of its strength.
  int status() const;
  /// Negative when this one comes first. It is no strict weak order: never sort by it.
  int CompareTo(const Shared<UserTotemData>& other) const;

 private:
  static Shared<UserTotemData> Receive(const UserTotemRecord& record);
};

}  // namespace pomble
