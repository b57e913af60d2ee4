#pragma once

#include <cstdint>
#include <optional>

#include "model/Shared.h"
#include "model/records/PvPRecords.h"

namespace pomble {

/// A player's standing in the PvP league.
struct UserPvPData : UserPvPRecord {
  UserPvPData() = default;
  UserPvPData(const UserPvPRecord& record) : UserPvPRecord(record) {}

  /// The signed-in player's, or nothing.
  static Shared<UserPvPData> me();
  static Shared<UserPvPData> GetUserPvPData(std::int64_t uid);
  /// An absent record is ignored.
  static void SetUserPvPData(std::int64_t uid, const std::optional<UserPvPRecord>& record);
  static void ClearUserPvPData();

  /// Seconds until the next token; 0 when they are full or never refill.
  int RemainTime() const;
};

}  // namespace pomble
