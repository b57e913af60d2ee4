/*
 * Keeps the fighter records in a map by tribe and grade, and adds them up into totals for each
 * tribe. The totals sit in a second static list that GetTribeDataList fills, so a change to the
 * map does not show there until it runs again. It reuses the same objects, so totals that a caller
 * holds change with the next run.
 */
#include "game/state/UserFighterCollectionData.h"

#include <algorithm>
#include <map>

#include "engine/io/Log.h"
#include "game/data/ConfigData.h"

namespace pomble {

namespace {

constexpr int kTribeEntries = 30;
constexpr int kGrades = 4;

using FighterId = std::pair<int, int>;

std::map<FighterId, Shared<FighterData>> collection;
SharedList<TribeData> tribeTotals;

}  // namespace

void UserFighterCollectionData::ReadData(const OptionalList<FighterCollectionTransferData>& records) {
  // Comes before the test, so an absent list empties the collection too.
  collection.clear();
  if (!records) return;
  // Of a repeated fighter the first record stays, whereas SetData overwrites.
  for (const auto& record : *records)
    collection.try_emplace({record.TribeID, record.Grade}, MakeShared<FighterData>(record));
}

void UserFighterCollectionData::SetData(const std::optional<FighterCollectionTransferData>& record) {
  if (record) collection[{record->TribeID, record->Grade}] = MakeShared<FighterData>(*record);
}

Shared<FighterData> UserFighterCollectionData::GetData(int tribeId, int grade) {
  const auto found = collection.find({tribeId, grade});
  // An unknown fighter gets a new blank record, not null, which lets FighterAcquired read it
  // unchecked. Changes to that blank do not reach the collection.
  return found == collection.end() ? MakeShared<FighterData>() : found->second;
}

bool UserFighterCollectionData::FighterAcquired(int tribeID, int grade) { return GetData(tribeID, grade)->Collected; }

void UserFighterCollectionData::SetTribeAsRewarded(int tribeID) {
  for (int grade = 1; grade <= kGrades; ++grade) {
    if (const auto found = collection.find({tribeID, grade}); found != collection.end()) {
      found->second->Rewarded = true;
    } else {
      Log::Error("보상 받을 수 없는 상황에서 보상 받았어요\nTribeID: {}\nGrade: {}", tribeID, grade);
    }
  }
}

const SharedList<TribeData>& UserFighterCollectionData::GetTribeDataList() {
  while (tribeTotals.size() < kTribeEntries) tribeTotals.push_back(MakeShared<TribeData>());
  // Starts each total from zero; otherwise a second run would add the same counts again.
  for (int id = 0; id < kTribeEntries; ++id) *tribeTotals[id] = {.TribeID = id};
  for (const auto& [id, fighter] : collection) {
    // The id is used as an index, so one outside 0 to 29 is left out.
    if (fighter->TribeID < 0 || fighter->TribeID >= kTribeEntries) continue;
    TribeData& tribe = *tribeTotals[fighter->TribeID];
    tribe.PlayCount += fighter->PlayCount;
    tribe.PlayCountPvP += fighter->PlayCountPvP;
    // If the grade is worth 5, then 10 plays add 50. PvP plays add nothing here.
    tribe.FavorabilityExp += ConfigData::GetTribeFavorabilityExp(fighter->Grade) * fighter->PlayCount;
  }
  return tribeTotals;
}

Shared<TribeData> UserFighterCollectionData::GetFrequentTribe(bool isPvP, bool isInit) {
  // Without isInit the totals of the last run are used as they are, even if the collection has
  // changed since.
  if (isInit || tribeTotals.empty()) GetTribeDataList();
  // The list is filled by now, so there is a maximum to dereference. A tie goes to the lowest id,
  // which is tribe 0 when nothing was played.
  return *std::ranges::max_element(tribeTotals, {},
                                   [&](const auto& tribe) { return isPvP ? tribe->PlayCountPvP : tribe->PlayCount; });
}

}  // namespace pomble
