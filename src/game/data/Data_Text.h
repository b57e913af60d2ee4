#pragma once

#include "game/data/TableFront.h"
#include "model/tables/TextRows.h"

namespace pomble {

struct Data_Text : TableFront<Data_Text, TextRow> {
  using TableFront::GetData;
  /// The empty text for an unknown key.
  static std::string GetData(int key, Country country);
};

}  // namespace pomble
