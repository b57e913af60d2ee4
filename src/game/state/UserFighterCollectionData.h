#pragma once

#include <optional>

#include "model/Shared.h"
#include "model/records/ProgressRecords.h"

namespace pomble {

using FighterData = FighterCollectionTransferData;

/// The totals of a tribe over its four grades.
struct TribeData {
  int TribeID = 0;
  int PlayCount = 0;
  int PlayCountPvP = 0;
  int FavorabilityExp = 0;
};

/// The fighters that the player has met, by tribe and grade.
class UserFighterCollectionData {
 public:
  /// Empties the cache even when the list is absent.
  static void ReadData(const OptionalList<FighterCollectionTransferData>& records);
  static void SetData(const std::optional<FighterCollectionTransferData>& record);
  /// A new blank entry, which is not stored, for a fighter that was never met.
  static Shared<FighterData> GetData(int tribeId, int grade);
  static bool FighterAcquired(int tribeID, int grade);
  static void SetTribeAsRewarded(int tribeID);

  /// Counts the totals anew into one lasting list of 30, whose entry i is always tribe i.
  static const SharedList<TribeData>& GetTribeDataList();
  /// The most played tribe by the last totals, or with `isInit` by fresh ones.
  static Shared<TribeData> GetFrequentTribe(bool isPvP, bool isInit);
};

}  // namespace pomble
