/*
 * Covers the way from CSV texts to answers: loading single tables, merging a folder of files, and
 * the lookups that pick a row by a value. Much of it concerns what happens at the edges, such as
 * repeated keys, reloads, empty tables and values outside the listed ranges.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "model/rules/Formulas.h"
#include "model/rules/Lookups.h"

namespace pomble {

namespace {

using testing::ElementsAre;
using enum TableType;

// Collects one int column through a pointer to member, so that a list of rows can be compared as
// plain numbers.
template <class Rows, class Column>
std::vector<int> Values(const Rows& rows, Column column) {
  std::vector<int> values;
  for (const auto& row : rows) values.push_back((*row).*column);
  return values;
}

TEST(Table, KeepsTheFirstRowOfARepeatedKeyAndHeldRowsOverAReload) {
  Table<TextRow> texts;
  std::vector<std::string> errors;
  texts.Load("Key,KR,CHT\n5,first,first CHT\n5,second,\n", [&](auto message) { errors.emplace_back(message); });
  EXPECT_THAT(errors, ElementsAre("DataText 중복키! 5, second"));

  const auto held = texts.Find(5);
  texts.Load("Key,KR\n6,new\n");
  // The row found before the reload keeps its own data, though the table no longer has its key.
  EXPECT_EQ(held->GetText(Country::CHT), "first CHT");
  EXPECT_EQ(held->GetText(Country::None), "");
  // Key 5 is gone from the table now, and asking for its text throws.
  EXPECT_THROW(texts.Find(5)->GetText(Country::KR), std::logic_error);
}

TEST(Table, FoldsTheThreeMaterialsOfAGoodsIntoOne) {
  const auto tables = GameTables::FromTexts({{GoodsReward, "GoodsID,RewardType\n1,4\n1,5\n1,6\n1,3\n2,4\n2,5\n"}});
  // Types 4, 5 and 6 together become one row of type 13, in the place of the first. Goods 2 has
  // only two of the three, so its rows stay as they are.
  EXPECT_THAT(Values(tables.goodsreward.Group(1), &GoodsRewardRow::RewardType), ElementsAre(13, 3));
  EXPECT_THAT(Values(tables.goodsreward.Group(2), &GoodsRewardRow::RewardType), ElementsAre(4, 5));
}

TEST(TableFolder, MergesTheTextFilesAndMendsTheirEnds) {
  const auto folder = std::filesystem::temp_directory_path() / ("pomble-tables-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "text");
  // The folder exists but the table files do not, and that is an error rather than a set of empty
  // tables.
  EXPECT_THROW(ReadTableFolder(folder), std::runtime_error);

  for (const TableInfo& table : kTableInfos) std::ofstream(folder / (std::string(table.fileName) + ".csv")) << "ID\n";
  // Written first but merged second, since the files are taken in the order of their names. Its
  // key 1 therefore loses to the one in a.csv, and its last line lacks the line end that the
  // merged text must have.
  std::ofstream(folder / "text/b.csv") << "Key,KR,US,JP,CHS,CHT\n1,,late\n2,,two";
  // This file opens with a byte order mark, which must not end up in the name of the first column.
  std::ofstream(folder / "text/a.csv") << "\uFEFFKey,KR,US,JP,CHS,CHT\n1,,early\n";
  EXPECT_EQ(ReadTableFolder(folder).at(Text), "Key,KR,US,JP,CHS,CHT\n1,,early\n2,,two\n");
  std::filesystem::remove_all(folder);
}

TEST(Lookups, AnswerNothingOnEmptyTables) {
  const GameTables tables;
  EXPECT_FALSE(FindPvPTierByTrophy(tables, 5));
  EXPECT_FALSE(FindPvPGhostByTrophy(tables, 5));
  EXPECT_FALSE(FindPvPTier(tables, 1));
  EXPECT_FALSE(FindTotemBoxByMat(tables, 5));
  EXPECT_FALSE(FindTotemBoxByTotalMat(tables, 5));
  EXPECT_FALSE(FindFavorabilityByExp(tables, 5));
  EXPECT_FALSE(FindUserLevel(tables, 1));
  EXPECT_TRUE(FindFaithGroup(tables, 1).empty());
}

TEST(Lookups, FindTheRowWhoseSpanHoldsAValue) {
  // The borders of the four tables are matched, so that one list of values fits all five lookups.
  // NeedTrophy, MinMat and NeedExp say where a row begins, TotalMat and TotalFollower where it
  // ends: 99 is still row 1 and 100 is row 2. Values past the last border stay in the last row,
  // and 10 trophies give tier 1 though it asks for 50.
  const auto tables = GameTables::FromTexts({
      {PvPTier, "TierID,NeedTrophy\n1,50\n2,100\n3,300\n"},
      {TotemBox, "BoxLevel,TotalMat,MinMat,MaxMat\n1,100,10,99\n2,300,100,299\n3,600,300,500\n"},
      {TribeFavorability, "FavorID,NeedExp\n1,0\n2,100\n3,300\n"},
      {UserLevel, "Level,TotalFollower\n1,100\n2,300\n3,600\n"},
  });
  for (const auto& [value, row] : {std::pair(10, 1), {99, 1}, {100, 2}, {299, 2}, {300, 3}, {9999, 3}}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(FindPvPTierByTrophy(tables, value)->TierID, row);
    EXPECT_EQ(FindTotemBoxByMat(tables, value)->BoxLevel, row);
    EXPECT_EQ(FindTotemBoxByTotalMat(tables, value)->BoxLevel, row);
    EXPECT_EQ(FindFavorabilityByExp(tables, value)->FavorID, row);
    EXPECT_EQ(LevelForFollowers(tables, 1, value), row);
  }
  // Below the smallest MinMat there is no box, unlike the tiers, which fall back to the first.
  EXPECT_FALSE(FindTotemBoxByMat(tables, 9));
  // The level passed in is a floor, so few followers do not lower it.
  EXPECT_EQ(LevelForFollowers(tables, 2, 0), 2);
  // A number past the end gives the last row.
  EXPECT_EQ(FindPvPTier(tables, 9)->TierID, 3);
  EXPECT_EQ(FindUserLevel(tables, 9)->Level, 3);
}

TEST(Lookups, DoubleAnAreasOwnTribes) {
  const auto tables = GameTables::FromTexts({{Tribe, "TribeID,Priority,Area\n1,2,1\n2,1,1\n3,3,2\n4,4,3\n"}});
  EXPECT_THAT(Values(FindTribeCandidates(tables, 0), &TribeRow::TribeID), ElementsAre(2, 1));
  EXPECT_THAT(Values(FindTribeCandidates(tables, 1), &TribeRow::TribeID), ElementsAre(2, 1));
  // Area 2 gets the tribes of area 1 once and its own twice, in order of priority. Area 1 does not
  // double its own, and the tribe of area 3 is left out.
  EXPECT_THAT(Values(FindTribeCandidates(tables, 2), &TribeRow::TribeID), ElementsAre(2, 1, 3, 3));
}

}  // namespace

}  // namespace pomble
