/*
 * Keeps the stages in one list, with one object for each pair of area and stage, and finds them by
 * a linear search. ReadData refills the list through SetData, which puts a new object in the old
 * one's place, so a record held elsewhere goes stale instead of changing. Other lookups choose by
 * status or league, and LeagueID is the key that joins a stage to the tables.
 */
#include "game/state/UserAreaStageData.h"

#include <algorithm>

namespace pomble {

namespace {

/// In the order in which the stages were first stored.
SharedList<UserAreaStageData> stages;

auto FindStage(int areaID, int stageID) {
  return std::ranges::find_if(stages,
                              [&](const auto& stage) { return stage->AreaID == areaID && stage->StageID == stageID; });
}

}  // namespace

void UserAreaStageData::ReadData(OptionalList<UserAreaStageRecord>& records) {
  if (!records) return;
  Clear();
  for (const UserAreaStageRecord& record : *records) {
    // Of a repeated pair the first stays; SetData alone would let the last one win.
    if (!GetData(record.AreaID, record.StageID)) SetData(record);
  }
  records->clear();
}

Shared<UserAreaStageData> UserAreaStageData::SetData(const std::optional<UserAreaStageRecord>& record) {
  if (!record) return nullptr;
  const auto place = FindStage(record->AreaID, record->StageID);
  // An unknown stage gets a new slot at the end, while a known one keeps its position.
  return (place == stages.end() ? stages.emplace_back() : *place) = MakeShared<UserAreaStageData>(*record);
}

Shared<UserAreaStageData> UserAreaStageData::GetData(int areaID, int stageID) {
  const auto found = FindStage(areaID, stageID);
  return found == stages.end() ? nullptr : *found;
}

Shared<UserAreaStageData> UserAreaStageData::GetGiveUpBattle() {
  // Relies on the order of LeagueStatus: Playing and every value above it count as an unfinished
  // battle.
  const auto found =
      std::ranges::find_if(stages, [](const auto& stage) { return stage->leagueStatus() >= LeagueStatus::Playing; });
  return found == stages.end() ? nullptr : *found;
}

Shared<UserAreaStageData> UserAreaStageData::GetLastAreaStage() {
  // Of equal leagues the one stored first is taken. A highest league of 0 or less gives nothing.
  const auto last = std::ranges::max_element(stages, {}, [](const auto& stage) { return stage->LeagueID; });
  return last != stages.end() && (*last)->LeagueID > 0 ? *last : nullptr;
}

void UserAreaStageData::Clear() { stages.clear(); }

Shared<Data_League> UserAreaStageData::leagueData() const { return Data_League::GetData(LeagueID); }

Shared<Data_PvPTier> UserAreaStageData::pvpTierData() const { return Data_PvPTier::GetData(LeagueID); }

Shared<Data_Ghost> UserAreaStageData::ghostData() const { return Data_Ghost::GetData(LeagueID); }

int UserAreaStageData::round() const {
  // The status decides which table LeagueID is looked up in. The row must exist, as the result is
  // dereferenced at once.
  if (leagueStatus() == LeagueStatus::PvP) return pvpTierData()->Round;
  return leagueStatus() == LeagueStatus::TierUpPlaying ? leagueData()->TierUpRound : leagueData()->Round;
}

}  // namespace pomble
