#pragma once

#include "game/data/DataManager.h"
#include "game/state/PlayerState.h"
#include "support/EngineTest.h"

namespace pomble {

/// Starts with empty tables and no player, for tests that bring the few rows they need.
class DataTest : public EngineTest {
 protected:
  DataTest() {
    for (const TableInfo& table : kTableInfos) DataManager::ReadCsv(table.type, "");
    ClearPlayerState();
  }

  /// One field of each row or record.
  template <class List, class Field>
  static auto Values(const List& list, Field field) {
    std::vector<std::remove_cvref_t<decltype((*list.front()).*field)>> values;
    for (const auto& entry : list) values.push_back((*entry).*field);
    return values;
  }
};

}  // namespace pomble
