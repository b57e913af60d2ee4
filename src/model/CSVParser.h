#pragma once

#include <fmt/format.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/Fields.h"
#include "model/Numbers.h"
#include "model/Shared.h"

namespace pomble {

/// Hears of each fault in a text that is read all the same. May be empty.
using ErrorSink = std::function<void(std::string_view message)>;

/// Reads and writes the tables' CSV dialect (see docs/data.md), binding columns to a record's fields by name.
class CSVParser {
 public:
  /// The records of a text, in order. A cell that is no number is reported and read as 0.
  template <HasFields T>
  static SharedList<T> LoadData(std::string_view text, const ErrorSink& onError = {}) {
    SharedList<T> records;
    ForEachLine(text, ColumnNames<T>(), [&](std::span<const std::string_view> cells) {
      auto cell = cells.begin();
      records.emplace_back(MakeShared<T>())->VisitFields([&](const char*, auto&... members) {
        (StoreCell(*cell++, members, onError), ...);
      });
    });
    return records;
  }

  /// The text of a list of records: the header, then one line for each.
  template <HasFields T>
  static std::string Parse(const SharedList<T>& records) {
    std::string text;
    for (std::string_view name : ColumnNames<T>()) text.append(name) += ',';
    text += '\n';
    for (const Shared<T>& record : records) {
      ForEachField(*record, [&](std::string_view, const auto& member) { text += SaveParse(CellText(member)) + ','; });
      text.back() = '\n';
    }
    return text;
  }

  template <HasFields T>
  static std::vector<std::string_view> ColumnNames() {
    std::vector<std::string_view> names;
    const T blank{};
    ForEachField(blank, [&](std::string_view name, const auto&) { names.push_back(name); });
    return names;
  }

  /// Unquotes a cell.
  static std::string LoadParse(std::string_view cell);
  /// Quotes a value.
  static std::string SaveParse(std::string_view value);

 private:
  /// Hands over the raw cells of each line in the order of `columns`, empty where the line has none.
  static void ForEachLine(std::string_view text, std::span<const std::string_view> columns,
                          const std::function<void(std::span<const std::string_view>)>& onLine);

  /// A cell unquoted, with its line-feed escapes resolved.
  static std::string ReadText(std::string_view cell);

  template <class T>
  static void StoreCell(std::string_view cell, T& member, const ErrorSink& onError) {
    if (cell.empty()) return;
    if constexpr (std::is_same_v<T, std::string>) {
      if (std::string text = ReadText(cell); !text.empty()) member = std::move(text);
    } else {
      using Number = std::conditional_t<std::is_enum_v<T>, int, T>;
      std::optional<Number> number = ParseNumber<Number>(cell);
      if (!number) {
        const std::string text = ReadText(cell);
        if (text.empty()) return;
        number = ParseNumber<Number>(text);
        if (!number && onError) onError(text);
      }
      member = static_cast<T>(number.value_or(0));
    }
  }

  template <class T>
  static std::string CellText(const T& member) {
    if constexpr (std::is_enum_v<T>) {
      return fmt::to_string(static_cast<int>(member));
    } else {
      return fmt::to_string(member);
    }
  }
};

}  // namespace pomble
