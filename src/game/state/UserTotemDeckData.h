#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/Data_TotemSet.h"
#include "model/records/InventoryRecords.h"

namespace pomble {

/// A totem deck. Read a slot with `[index]` or `Get(floor, part)` and write it with `Set`.
struct UserTotemDeckData : UserTotemDeckRecord {
  UserTotemDeckData() = default;
  UserTotemDeckData(const UserTotemDeckRecord& record) : UserTotemDeckRecord(record) {}

  /// One of the three lasting decks, which are only ever copied into; nothing for None.
  static Shared<UserTotemDeckData> GetData(DeckType type);
  /// Copies a deck into the saved one; an absent deck is ignored.
  static void SetData(const std::optional<UserTotemDeckRecord>& deck);
  static void SetData(const Shared<UserTotemDeckData>& deck);
  /// The fifteen ids in slot order.
  static std::vector<std::int64_t> GetList(const Shared<UserTotemDeckData>& deck);

  void CopyData(const Shared<UserTotemDeckData>& other) { *this = *other; }
  bool Compare(const Shared<UserTotemDeckData>& other) const { return slots() == other->slots(); }
  /// The set of each floor that forms one.
  SharedList<Data_TotemSet> GetTotemSet() const;
  int GetStatusSum() const;
};

}  // namespace pomble
