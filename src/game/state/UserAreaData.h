#pragma once

#include "game/data/Data_Area.h"
#include "game/state/CachedRecord.h"
#include "model/records/PlayerRecords.h"

namespace pomble {

/// The player's standing in an open area.
struct UserAreaData : CachedRecord<UserAreaData, UserAreaRecord, &UserAreaRecord::AreaID> {
  using CachedRecord::CachedRecord;

  /// The record with the highest id, or nothing.
  static Shared<UserAreaData> GetLastArea();

  Shared<Data_Area> areaData() const;
  /// Seconds until stage 1 to 4 may be played again.
  int GetCooltime(int stageID) const;
};

}  // namespace pomble
