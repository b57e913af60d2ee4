#pragma once

#include <optional>

#include "game/data/Data_Ghost.h"
#include "game/data/Data_League.h"
#include "game/data/Data_PvPTier.h"
#include "model/records/PlayerRecords.h"

namespace pomble {

/// An open stage, or the stage that a PvP match runs on.
struct UserAreaStageData : UserAreaStageRecord {
  UserAreaStageData() = default;
  UserAreaStageData(const UserAreaStageRecord& record) : UserAreaStageRecord(record) {}

  /// Replaces the cache and empties `records`. An absent list changes nothing.
  static void ReadData(OptionalList<UserAreaStageRecord>& records);
  /// Stores a new object in the place of that stage's, and answers it.
  static Shared<UserAreaStageData> SetData(const std::optional<UserAreaStageRecord>& record);
  static Shared<UserAreaStageData> GetData(int areaID, int stageID);
  /// The first stage that was left in the middle of a battle, or nothing.
  static Shared<UserAreaStageData> GetGiveUpBattle();
  /// The stage with the highest league, or nothing.
  static Shared<UserAreaStageData> GetLastAreaStage();
  static void Clear();

  Shared<Data_League> leagueData() const;
  Shared<Data_PvPTier> pvpTierData() const;
  Shared<Data_Ghost> ghostData() const;
  /// The rounds of the stage's battle.
  int round() const;
};

}  // namespace pomble
