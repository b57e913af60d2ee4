#pragma once

#include "model/Shared.h"
#include "model/records/ProgressRecords.h"

namespace pomble {

using ItemRecordData = ItemRecordTransferData;

/// How often the player used each miracle item.
class UserRecordData {
 public:
  /// An absent list changes nothing.
  static void ReadData(const OptionalList<ItemRecordTransferData>& records);
  /// The most used item of a category, the lower id among equals; nothing when there is no record.
  static Shared<ItemRecordData> GetFrequentMiracle(ItemCategory category, bool isPvP);
  static void Clear();
};

}  // namespace pomble
