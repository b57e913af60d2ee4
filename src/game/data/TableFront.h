#pragma once

#include <string_view>

#include "model/Shared.h"

namespace pomble {

template <class Row>
class Table;

/// The base of a `Data_*` type: a row of the model, with static lookups into the game's own copy of its table.
/// A lookup answers nothing for a missing key, and a row that is held stays valid after a reload.
template <class Data, class Row>
struct TableFront : Row {
  /// Replaces the table's rows.
  static void ReadCsv(std::string_view text);
  static Shared<Data> GetData(int key);
  /// The rows in table order, until the next reload.
  static const SharedList<Data>& list() { return mList; }
  /// A copy of `list`.
  static SharedList<Data> GetAll() { return mList; }

 protected:
  static SharedList<Data> RowsOf(int key);
  static Table<Row>& table();
  /// Brings `list` up to date with the table.
  static void Relist();

 private:
  static inline SharedList<Data> mList;
};

}  // namespace pomble
