/*
 * Stores purchase records by goods id, overwriting a known record in its existing object so that
 * holders of the pointer see the new values.
 */
#include "game/state/UserGoodsData.h"

namespace pomble {

void UserGoodsData::SetData(const std::optional<UserGoodsRecord>& record) {
  if (!record) return;
  if (const auto stored = GetData(record->GoodsID)) {
    *stored = *record;
  } else {
    CachedRecord::SetData(record);
  }
}

void UserGoodsData::SetData(const OptionalList<UserGoodsRecord>& records) {
  if (!records) return;
  for (const UserGoodsRecord& record : *records) SetData(record);
}

int UserGoodsData::GetBuyCount(int goodsID) {
  const auto stored = GetData(goodsID);
  // Goods without a record count as never bought.
  return goodsID != 0 && stored ? stored->BuyCount : 0;
}

}  // namespace pomble
