/*
 * Checks how downloaded table texts move between memory, cache files and the sync timestamp. Apply
 * takes one text per table plus a timestamp; a table whose text is empty is read back from its
 * cache file. The timestamp survives only while the cache is complete, and "[]" stands for having
 * none.
 */
#include <gmock/gmock.h>

#include "engine/io/Assets.h"
#include "game/data/Tables.h"
#include "model/tables/GameTables.h"
#include "support/DataTest.h"

namespace pomble {

namespace {

using Texts = std::array<std::string, kTableInfos.size()>;

class DataManagerTest : public DataTest {
 protected:
  static Texts Packaged() {
    const TableTexts packaged = ReadTableFolder(Assets::Path("tables"));
    Texts texts;
    std::ranges::transform(kTableInfos, texts.begin(), [&](const TableInfo& table) { return packaged.at(table.type); });
    return texts;
  }

  static std::map<TableType, int> RowCounts(GameTables tables = DataManager::tables()) {
    std::map<TableType, int> counts;
    tables.ForEachTable([&](TableType type, const auto& table) { counts[type] = table.size(); });
    return counts;
  }
};

TEST_F(DataManagerTest, CachesEveryTableAndReloadsThoseThatComeEmpty) {
  EXPECT_EQ(DataManager::timestamp(), "[]");
  ASSERT_TRUE(DataManager::Apply(Packaged(), "first"));
  auto counts = RowCounts(GameTables::FromFolder(Assets::Path("tables")));
  EXPECT_EQ(RowCounts(), counts);
  EXPECT_TRUE(DataFolder::Exists("data_favorability"));
  const auto held = Data_Item::GetData(7);

  // Emptying the tables in memory first proves that the next Apply fills them from the cache. Its
  // list sets just the first text, the item table's, and leaves the others empty.
  for (const TableInfo& table : kTableInfos) DataManager::ReadCsv(table.type, "");
  ASSERT_TRUE(DataManager::Apply({"ItemID\n99\n"}, ""));
  counts[TableType::Item] = 1;
  EXPECT_EQ(RowCounts(), counts);
  EXPECT_EQ(DataFolder::Read("data_item"), "ItemID\n99\n");
  EXPECT_EQ(DataManager::timestamp(), "first");
  EXPECT_FALSE(Data_Item::GetData(7));
  // A row handed out before the reload stays readable, although the table no longer contains it.
  EXPECT_EQ(held->ItemID, 7);
}

TEST_F(DataManagerTest, AMissingCacheFileMakesTheNextSyncAskForEverything) {
  ASSERT_TRUE(DataManager::Apply(Packaged(), "first"));
  DataFolder::Remove("data_skill");
  EXPECT_FALSE(DataManager::Apply({}, "second"));
  EXPECT_EQ(DataManager::timestamp(), "[]");
}

TEST_F(DataManagerTest, KeepsNoTimestampForATableThatCouldNotBeSaved) {
  // A directory with something in it occupies the table's file path, so the cache file cannot be
  // written there.
  std::filesystem::create_directories(DataManager::GetFilePath(TableType::Skill) / "in the way");
  EXPECT_TRUE(DataManager::Apply(Packaged(), "first"));
  EXPECT_EQ(DataManager::timestamp(), "[]");
}

}  // namespace

}  // namespace pomble
