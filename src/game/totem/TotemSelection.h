#pragma once

#include <algorithm>
#include <cstdint>

#include "game/state/UserTotemData.h"

namespace pomble {

/// Totems that the player has ticked, in that order. They are told apart by id, since replies replace the records.
class TotemSelection {
 public:
  const SharedList<UserTotemData>& totems() const { return mTotems; }
  int count() const { return static_cast<int>(mTotems.size()); }
  bool isEmpty() const { return mTotems.empty(); }
  bool Contains(const UserTotemData& totem) const {
    return std::ranges::any_of(mTotems, [&totem](const auto& other) { return other->ID == totem.ID; });
  }
  std::vector<std::int64_t> ids() const {
    std::vector<std::int64_t> ids;
    for (const auto& totem : mTotems) ids.push_back(totem->ID);
    return ids;
  }

  void Add(const Shared<UserTotemData>& totem) { mTotems.push_back(totem); }
  /// Answers whether it was there.
  bool Remove(const UserTotemData& totem) {
    return std::erase_if(mTotems, [&totem](const auto& other) { return other->ID == totem.ID; }) > 0;
  }
  void Clear() { mTotems.clear(); }

 private:
  SharedList<UserTotemData> mTotems;
};

}  // namespace pomble
