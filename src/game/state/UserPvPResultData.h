#pragma once

#include "model/Enums.h"
#include "model/Shared.h"
#include "model/records/PvPRecords.h"

namespace pomble {

/// A line of the PvP battle log.
struct UserPvPResultData : UserPvPResultRecord {
  UserPvPResultData() = default;
  UserPvPResultData(const UserPvPResultRecord& record) : UserPvPResultRecord(record) {}

  /// Replaces the log and empties `records`. An absent list changes nothing.
  static void ReadData(OptionalList<UserPvPResultRecord>& records);
  static const SharedList<UserPvPResultData>& list() { return mList; }
  /// The attacks or the defences, the newest first.
  static SharedList<UserPvPResultData> GetList(pomble::BattleType type);
  static void Clear() { mList.clear(); }

 private:
  static inline SharedList<UserPvPResultData> mList;
};

}  // namespace pomble
