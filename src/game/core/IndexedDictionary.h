#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Prelude.h"

namespace pomble {

/// Assets by index. A repeated index keeps its last entry, and an unknown one gives an empty value.
template <class T>
class IndexedDictionary {
 public:
  IndexedDictionary() = default;
  IndexedDictionary(const std::vector<std::pair<int, T>>& entries) {
    for (const auto& [index, value] : entries) mValues[index] = value;
  }
  T Get(int index) const {
    const auto found = mValues.find(index);
    return found == mValues.end() ? T() : found->second;
  }

 private:
  std::map<int, T> mValues;
};

using IndexedSpriteDictionary = IndexedDictionary<Sprite>;
/// Holds the paths of layouts.
using IndexedPrefabDictionary = IndexedDictionary<std::string>;

}  // namespace pomble
