#pragma once

#include "game/data/TableFront.h"
#include "model/tables/EconomyRows.h"

namespace pomble {

struct Data_Goods : TableFront<Data_Goods, GoodsRow> {
  using TableFront::GetData;
  static Shared<Data_Goods> GetData(std::string_view productID);
  /// The blank row that lists use as a placeholder.
  static const Shared<Data_Goods>& empty();
  /// Whether the store offers it to the player today.
  static bool CheckOpenGoods(const Shared<Data_Goods>& row);
  static bool CheckOpenGoods(int goodsID);
  /// The open goods of a tab, in store order.
  static SharedList<Data_Goods> GetGoodsList(StorePanelType tab);
  /// Today's limited offers, one of each group. Reseeds the shared generator with the play day.
  static SharedList<Data_Goods> GetLimitedGoodsList();
};

}  // namespace pomble
