#pragma once

#include "game/state/CachedRecord.h"
#include "model/records/PlayerRecords.h"

namespace pomble {

/// The player's purchases.
struct UserGoodsData : CachedRecord<UserGoodsData, UserGoodsRecord, &UserGoodsRecord::GoodsID> {
  using CachedRecord::CachedRecord;

  /// A known record is updated in place.
  static void SetData(const std::optional<UserGoodsRecord>& record);
  static void SetData(const OptionalList<UserGoodsRecord>& records);
  static int GetBuyCount(int goodsID);
};

}  // namespace pomble
