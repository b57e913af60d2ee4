#pragma once

// For the bodies of the Data_* types only.

#include "model/tables/GameTables.h"

namespace pomble::fronts {

GameTables& tables();
void LogTableError(std::string_view message);

/// Every row in the game's tables was made as its `Data_*` type, so what the model finds there can be cast back.
template <class Data, class Row>
Shared<Data> As(const Shared<Row>& row) {
  return std::static_pointer_cast<Data>(row.pointer());
}

template <class Data, class Row>
SharedList<Data> As(const SharedList<Row>& rows) {
  SharedList<Data> list;
  list.reserve(rows.size());
  for (const Shared<Row>& row : rows) list.push_back(As<Data>(row));
  return list;
}

}  // namespace pomble::fronts
