/*
 * Pins down the game's own flavour of CSV by loading short texts into a sample row type and
 * comparing the fields. It covers reading, the report of cells that are no number, and writing
 * back to the same text.
 */
#include <gmock/gmock.h>

#include <cstdint>

#include "model/CSVParser.h"
#include "model/Enums.h"

namespace pomble {

namespace {

using testing::ElementsAre;

// Name starts as a word of its own, so that a cell which left the field alone can be told from one
// that set it.
struct Sample {
  int ID = 0;
  std::string Name = "unset";
  float Rate = 0;
  std::int64_t Big = 0;
  RewardType Kind{};

  POMBLE_FIELDS(ID, Name, Rate, Big, Kind)
};

TEST(CSVParser, ReadsTheDialect) {
  using Rows = std::vector<std::pair<int, std::string>>;
  // A last line without a line end is dropped, and the first line is the header even when it is
  // blank. Columns are matched by exact name, and unknown or surplus cells are skipped. An empty
  // cell keeps the default. A doubled quote stands for one, even when it is the whole cell, and an
  // open quote ends with its line.
  const std::pair<const char*, Rows> cases[] = {
      {"ID,Name\r\n1,abc\r\n\r\n\n2,d\n", {{1, "abc"}, {2, "d"}}},
      {"ID,Name\n1,abc\n2,no line end", {{1, "abc"}}},
      {"Name,Other,ID\nabc,x,1,extra,cells\n", {{1, "abc"}}},
      {"ID,,Name,\n1,abc\n", {{1, "abc"}}},
      {"id,Name\n1,abc\n", {{0, "abc"}}},
      {"ID,Name\n1,abc\n2,\n3\n", {{1, "abc"}, {2, "unset"}, {3, "unset"}}},
      {"ID,Name\n\"1\",\"a,b\"\n2,\"x\"\"y\"\"z\"\n3,\"\"\n", {{1, "a,b"}, {2, "x\"y\"z"}, {3, "\""}}},
      {"ID,Name\n1,a\\nb\\n\\\n", {{1, "a\nb\n\\"}}},
      {"ID,Name\n1,\"a\n2,b\n", {{1, "a"}, {2, "b"}}},
      {"ID,Name", {}},
      {"\nID,Name\n1,abc\n", {}},
      {"", {}},
  };
  for (const auto& [text, expected] : cases) {
    Rows rows;
    for (const auto& row : CSVParser::LoadData<Sample>(text)) rows.emplace_back(row->ID, row->Name);
    EXPECT_EQ(rows, expected) << text;
  }
}

TEST(CSVParser, ReportsCellsThatAreNoNumberAndReadsThemAsZero) {
  std::vector<std::string> errors;
  const auto rows =
      CSVParser::LoadData<Sample>("ID,Rate,Big,Kind\n +7 ,-1.5e2,5000000000,3\n1.5,nan,+-1,Gem\n2147483648\n",
                                  [&](std::string_view cell) { errors.emplace_back(cell); });

  // The rows are indexed below, so a wrong count must end the test here.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(std::tie(rows[0]->ID, rows[0]->Rate, rows[0]->Big, rows[0]->Kind),
            std::tuple(7, -150.0f, 5000000000, RewardType::Gem));
  EXPECT_EQ(rows[1]->ID, 0);
  // Each bad cell is reported as it was written, in reading order. The last is one more than an
  // int holds.
  EXPECT_THAT(errors, ElementsAre("1.5", "nan", "+-1", "Gem", "2147483648"));
}

TEST(CSVParser, WritesWhatItReads) {
  // The header ends in a comma and the rows do not, and a cell with a comma or a quote is quoted.
  const std::string text = "ID,Name,Rate,Big,Kind,\n1,\"a,\"\"b\",0.25,-9,3\n2,c,0,0,0\n";
  EXPECT_EQ(CSVParser::Parse(CSVParser::LoadData<Sample>(text)), text);
}

}  // namespace

}  // namespace pomble
