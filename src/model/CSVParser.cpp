/*
 * Splits a table into raw cells and converts single cells to and from their quoted form.
 * ForEachLine maps the header's names to the caller's columns, then scans the text once and hands
 * over each line's cells in the caller's order. The cells stay quoted until LoadParse or ReadText
 * decodes them.
 */
#include "model/CSVParser.h"

#include <algorithm>

namespace pomble {

namespace {

constexpr char kComma = ',';
constexpr char kQuote = '"';

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

/// For each name in the header, its index in `columns`, or the size of `columns` when it is unknown. An empty name
/// takes no slot.
std::vector<std::size_t> MapHeader(std::string_view header, std::span<const std::string_view> columns) {
  std::vector<std::size_t> slots;
  while (!header.empty()) {
    const std::string_view name = header.substr(0, header.find(kComma));
    if (!name.empty()) slots.push_back(std::ranges::find(columns, name) - columns.begin());
    // The last name may have no comma after it, so the step is capped at what is left.
    header.remove_prefix(std::min(name.size() + 1, header.size()));
  }
  return slots;
}

}  // namespace

void CSVParser::ForEachLine(std::string_view text, std::span<const std::string_view> columns,
                            const std::function<void(std::span<const std::string_view>)>& onLine) {
  const std::size_t headerEnd = text.find_first_of("\r\n");
  if (headerEnd == std::string_view::npos) return;
  const std::vector<std::size_t> slots = MapHeader(text.substr(0, headerEnd), columns);
  if (slots.empty()) return;

  // The cells are views into `text` in a buffer reused for each line, so onLine must copy what it
  // keeps.
  std::vector<std::string_view> cells(columns.size());
  std::size_t cellStart = headerEnd + 1;
  std::size_t column = 0;
  bool inQuotes = false;
  const auto endCell = [&](std::size_t end) {
    // Drops cells beyond the header and those of unknown columns, whose slot equals the size of
    // `cells`.
    if (column < slots.size() && slots[column] < cells.size() && end > cellStart) {
      cells[slots[column]] = text.substr(cellStart, end - cellStart);
    }
    ++column;
    cellStart = end + 1;
  };

  for (std::size_t i = cellStart; i < text.size(); ++i) {
    const char c = text[i];
    if (c == kQuote) {
      // A doubled quote flips this twice and so leaves it unchanged.
      inQuotes = !inQuotes;
    } else if (c == kComma && !inQuotes) {
      endCell(i);
    } else if (IsLineEnd(c)) {
      endCell(i);
      // A line end straight after another is the second half of "\r\n" or a blank line, and yields
      // no record.
      if (!IsLineEnd(text[i - 1])) {
        onLine(cells);
        std::ranges::fill(cells, std::string_view());
      }
      column = 0;
      inQuotes = false;
    }
  }
}

std::string CSVParser::LoadParse(std::string_view cell) {
  std::string text;
  for (std::size_t quote; (quote = cell.find(kQuote)) != std::string_view::npos;) {
    // A doubled quote yields one and a single quote is dropped, so "say ""hi""" reads as say "hi".
    const bool doubled = quote + 1 < cell.size() && cell[quote + 1] == kQuote;
    text += cell.substr(0, doubled ? quote + 1 : quote);
    cell.remove_prefix(doubled ? quote + 2 : quote + 1);
  }
  text += cell;
  return text;
}

std::string CSVParser::SaveParse(std::string_view value) {
  std::string cell;
  for (const char c : value) cell.append(c == kQuote ? 2 : 1, c);
  // Only a comma calls for outer quotes: a"b is written as a""b without them, which LoadParse
  // turns back.
  return value.find(kComma) == std::string_view::npos ? cell : kQuote + cell + kQuote;
}

std::string CSVParser::ReadText(std::string_view cell) {
  std::string text = LoadParse(cell);
  std::size_t length = text.find("\\n");
  if (length == std::string::npos) return text;
  // Compacts in place, which works because `length` never passes `i`. At the last character,
  // text[i + 1] reads the string's terminating null.
  for (std::size_t i = length; i < text.size(); ++i) {
    const bool escape = text[i] == '\\' && text[i + 1] == 'n';
    text[length++] = escape ? '\n' : text[i];
    if (escape) ++i;
  }
  text.resize(length);
  return text;
}

}  // namespace pomble
