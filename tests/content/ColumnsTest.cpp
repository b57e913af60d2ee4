#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/tables/GameTables.h"

namespace pomble {
namespace {

constexpr const char* kTables = "assets/tables";

// The parser leaves a field without a column at zero, so a misspelt heading would pass unseen.
TEST(Content, EveryFieldHasItsColumnAndEveryCellParses) {
  const TableTexts texts = ReadTableFolder(kTables);
  GameTables tables = GameTables::FromTexts(texts, [](const auto& error) { ADD_FAILURE() << error; });

  tables.ForEachTable([&](TableType type, auto& table) {
    const std::string& text = texts.at(type);
    const std::string header = ',' + text.substr(0, text.find('\n')) + ',';
    ASSERT_FALSE(table.rows().empty()) << header;
    ForEachField(*table.rows().front(), [&](std::string_view name, const auto&) {
      EXPECT_THAT(header, testing::HasSubstr(',' + std::string(name) + ','));
    });
  });
}

}  // namespace
}  // namespace pomble
