#pragma once

#include <array>
#include <string>

namespace pomble {

struct ItemLevelRow;

/// A miracle's numbers as its description shows them, each followed by what the next level changes.
struct MiracleText {
  /// Pass the same row twice to show no changes.
  MiracleText(const ItemLevelRow& shown, const ItemLevelRow& next);
  /// Fills in the text of that key.
  std::string Describe(int descKey) const;

  /// Value1, Duration1, Value2 and Duration2.
  std::array<std::string, 4> numbers;
  std::string cooltime;
};

}  // namespace pomble
