#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/CSVParser.h"
#include "model/Shared.h"

namespace pomble {

/// The rows of one table, in table order and by `key()`. A row type may declare `kGrouped`, which lets keys repeat,
/// and `Prepare(rows)`, which rearranges them at each load. Rows outlive a reload for whoever holds them.
template <class Row>
class Table {
 public:
  using RowType = Row;

  /// Replaces the rows by those of a CSV text, each made as a `Made`. A repeated key is reported and skipped.
  template <class Made = Row>
  void Load(std::string_view text, const ErrorSink& onError = {}) {
    const SharedList<Made> made = CSVParser::LoadData<Made>(text, onError);
    SharedList<Row> rows(made.begin(), made.end());
    if constexpr (requires { Row::Prepare(rows); }) Row::Prepare(rows);

    rows_.clear();
    groups_.clear();
    for (Shared<Row>& row : rows) {
      SharedList<Row>& group = groups_[row->key()];
      if (group.empty() || requires { Row::kGrouped; }) {
        group.push_back(row);
        rows_.push_back(std::move(row));
      } else if (onError) {
        onError(RepeatedKeyMessage(*row));
      }
    }
  }

  /// Puts a row in the place of the one with its key, or at the end.
  void Put(const Shared<Row>& row) {
    SharedList<Row>& group = groups_[row->key()];
    if (group.empty()) {
      rows_.push_back(row);
    } else {
      *std::ranges::find(rows_, group.front()) = row;
    }
    group = {row};
  }

  /// The first row with that key, or nothing.
  Shared<Row> Find(int key) const {
    const SharedList<Row>& group = Group(key);
    return group.empty() ? nullptr : group.front();
  }

  /// Every row with that key, in table order.
  const SharedList<Row>& Group(int key) const {
    const auto found = groups_.find(key);
    return found == groups_.end() ? none_ : found->second;
  }

  /// The first row for which `matches(const Row&)` holds, or nothing.
  template <class Predicate>
  Shared<Row> FindIf(Predicate matches) const {
    const auto found = std::ranges::find_if(rows_, [&](const Shared<Row>& row) { return matches(*row); });
    return found == rows_.end() ? nullptr : *found;
  }

  /// Every row for which `matches(const Row&)` holds.
  template <class Predicate>
  SharedList<Row> Where(Predicate matches) const {
    SharedList<Row> found;
    for (const Shared<Row>& row : rows_) {
      if (matches(*row)) found.push_back(row);
    }
    return found;
  }

  /// The first of the rows with the highest value in a column; nothing when no value is above 0.
  Shared<Row> Highest(int Row::* column) const {
    const auto top = std::ranges::max_element(rows_, {}, [&](const Shared<Row>& row) { return (*row).*column; });
    return top != rows_.end() && (**top).*column > 0 ? *top : nullptr;
  }

  Shared<Row> first() const { return rows_.empty() ? nullptr : rows_.front(); }
  Shared<Row> last() const { return rows_.empty() ? nullptr : rows_.back(); }
  const SharedList<Row>& rows() const { return rows_; }
  int size() const { return static_cast<int>(rows_.size()); }
  bool empty() const { return rows_.empty(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  static std::string RepeatedKeyMessage(const Row& row) {
    if constexpr (requires { row.RepeatedKeyMessage(); }) {
      return row.RepeatedKeyMessage();
    } else {
      return fmt::format("Repeated {} {}", CSVParser::ColumnNames<Row>().front(), row.key());
    }
  }

  SharedList<Row> rows_;
  std::unordered_map<int, SharedList<Row>> groups_;
  SharedList<Row> none_;
};

}  // namespace pomble
