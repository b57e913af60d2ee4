/*
 * Reads the CSV sources of all tables into memory and looks up a table's names. `ReadTableFolder`
 * walks `kTableInfos`, taking one file per table, except that the text table is merged from a
 * folder. The first failure throws, so a caller never gets a partial set.
 */
#include "model/tables/TableType.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "model/Numbers.h"

namespace pomble {

namespace {

namespace fs = std::filesystem;

/// A source file without the byte-order mark that some editors add, and with the last line end that the parser needs.
std::string ReadSource(const fs::path& path) {
  // Binary mode keeps line ends as they are in the file.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read the table " + path.string());
  std::ostringstream content;
  content << file.rdbuf();
  std::string text = std::move(content).str();
  if (constexpr std::string_view kMark = "\uFEFF"; text.starts_with(kMark)) text.erase(0, kMark.size());
  // An empty file thus becomes a single line end.
  if (!text.ends_with('\n')) text += '\n';
  return text;
}

std::string MergeTextFiles(const fs::path& folder) {
  constexpr std::string_view kHeader = "Key,KR,US,JP,CHS,CHT";
  // Directory order is unspecified; the sorted set makes it fixed, and with it which duplicate
  // wins.
  std::set<fs::path> paths;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".csv") paths.insert(entry.path());
  }

  std::string merged = std::string(kHeader) + '\n';
  std::set<int> keys;
  for (const fs::path& path : paths) {
    std::istringstream lines(ReadSource(path));
    std::string line;
    // Only the start is compared, so a carriage return after the header passes.
    if (!std::getline(lines, line) || !line.starts_with(kHeader)) {
      throw std::runtime_error(path.string() + " must begin with " + std::string(kHeader));
    }
    while (std::getline(lines, line)) {
      // A line without a proper key is passed on, so that the parser reports it.
      const auto key = ParseNumber<int>(std::string_view(line).substr(0, line.find(',')));
      // If two files hold key 5, the row from the first path stays and the later one is dropped
      // without a report.
      if (!key || keys.insert(*key).second) merged.append(line) += '\n';
    }
  }
  return merged;
}

}  // namespace

const TableInfo& GetTableInfo(TableType type) {
  const auto found = std::ranges::find(kTableInfos, type, &TableInfo::type);
  // Reached for `None` and for gaps in the numbering, such as 10.
  if (found == kTableInfos.end()) throw std::out_of_range("No such table");
  return *found;
}

TableTexts ReadTableFolder(const fs::path& folder) {
  TableTexts texts;
  for (const TableInfo& table : kTableInfos) {
    texts[table.type] = table.type == TableType::Text ? MergeTextFiles(folder / "text")
                                                      : ReadSource(folder / (std::string(table.fileName) + ".csv"));
  }
  return texts;
}

}  // namespace pomble
