#pragma once

#include <array>
#include <cstdint>

#include "model/Enums.h"
#include "model/Fields.h"

namespace pomble {

/// A miracle item that a player owns.
struct UserItemRecord {
  int ItemID = 0, Level = 0;

  POMBLE_FIELDS(ItemID, Level)
};

/// A totem that a player owns or once owned.
struct UserTotemRecord {
  static constexpr int kMaxRoll = 128;

  std::int64_t ID = 0;
  int TotemID = 0, Level = 0;
  int AbilityType1 = 0, AbilityValue1 = 0, AbilityType2 = 0, AbilityValue2 = 0, AbilityType3 = 0, AbilityValue3 = 0;
  bool Sold = false;
  int IsMat4 = 0, IsNew = 0;

  POMBLE_FIELDS(ID, TotemID, Level, AbilityType1, AbilityValue1, AbilityType2, AbilityValue2, AbilityType3,
                AbilityValue3, Sold, IsMat4, IsNew)

  /// The type and the stored roll of ability 1 to 3, else 0.
  int GetAbilityType(int index) const;
  int GetAbilityRoll(int index) const;
};

/// Five floors of three totem ids, 0 where empty. Slot = floor x 3 + part, in the order body, mask, wing ("Arm").
struct UserTotemDeckRecord {
  static constexpr int kFloors = 5;
  static constexpr int kParts = 3;
  static constexpr int kSlots = kFloors * kParts;

  std::int64_t Body1 = 0, Mask1 = 0, Arm1 = 0, Body2 = 0, Mask2 = 0, Arm2 = 0, Body3 = 0, Mask3 = 0, Arm3 = 0,
               Body4 = 0, Mask4 = 0, Arm4 = 0, Body5 = 0, Mask5 = 0, Arm5 = 0;

  POMBLE_FIELDS(Body1, Mask1, Arm1, Body2, Mask2, Arm2, Body3, Mask3, Arm3, Body4, Mask4, Arm4, Body5, Mask5, Arm5)
  bool operator==(const UserTotemDeckRecord&) const = default;

  /// Reading outside the deck gives 0, and writing there does nothing.
  std::int64_t operator[](int index) const;
  std::int64_t Get(int floor, int part) const;
  std::int64_t GetTotem(int floor, TotemType type) const;
  void Set(int index, std::int64_t id);
  void Set(int floor, int part, std::int64_t id);
  std::array<std::int64_t, kSlots> slots() const;

  bool IsEmpty() const;
  bool IsEquip(std::int64_t id) const;
  /// The floor of the first slot that holds `id` (0 finds an empty slot), or -1.
  int GetTotemSlot(std::int64_t id) const;
  /// The part of that slot, or None.
  TotemType GetTotemType(std::int64_t id) const;
  /// Empties the first slot that holds `id`.
  void Remove(std::int64_t id);
  void RemoveSlot(int floor);
  /// How many floors have a body.
  int GetFloorCount() const;

 private:
  int IndexOf(std::int64_t id) const;
};

/// Five item ids, 0 where empty.
struct UserMiracleDeckRecord {
  static constexpr int kSlots = 5;

  int MiracleID1 = 0, MiracleID2 = 0, MiracleID3 = 0, MiracleID4 = 0, MiracleID5 = 0;

  POMBLE_FIELDS(MiracleID1, MiracleID2, MiracleID3, MiracleID4, MiracleID5)

  /// Reading outside the deck gives 0, and writing there does nothing.
  int operator[](int index) const;
  void Set(int index, int itemID);
  std::array<int, kSlots> slots() const { return {MiracleID1, MiracleID2, MiracleID3, MiracleID4, MiracleID5}; }
};

}  // namespace pomble
