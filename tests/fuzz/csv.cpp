#include <cstdint>

#include "model/tables/GameTables.h"

/// The first byte chooses the table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pomble;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  GameTables tables;
  tables.ForEachTable([&]<class Row>(TableType type, Table<Row>& table) {
    if (type != kTableInfos[data[0] % kTableInfos.size()].type) return;
    table.Load(text, [](std::string_view) {});
    // Under a proper header, the same bytes reach the cell conversions.
    table.Load(CSVParser::Parse(SharedList<Row>()) + text, [](std::string_view) {});
  });
  return 0;
}
