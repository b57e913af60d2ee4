#pragma once

#include <array>
#include <cstdint>

#include "model/Enums.h"

namespace pomble {

struct UserTotemDeckRecord;

/// Where a drag starts or ends. A floor's value is its index in the deck.
enum class TotemManageArea { Floor1, Floor2, Floor3, Floor4, Floor5, Inven, Other };

constexpr bool IsFloor(TotemManageArea area) { return area < TotemManageArea::Inven; }

inline constexpr std::array kTotemParts{TotemType::Body, TotemType::Mask, TotemType::Wing};

/// A part's place within a floor.
constexpr int PartIndex(TotemType type) { return static_cast<int>(type) - 1; }

/// One totem dragged from one place to another. A body carries the rest of its floor along.
struct TotemDrop {
  enum class Result { Placed, Stored, Missed, Locked, NoBody, NoFloorBelow };

  /// Changes the deck only for Placed and Stored, and leaves no gap in the pole.
  Result ApplyTo(UserTotemDeckRecord& deck, int openFloors) const;

  std::int64_t totemID = 0;
  TotemType type = TotemType::None;
  TotemManageArea start = TotemManageArea::Inven;
  TotemManageArea end = TotemManageArea::Other;
};

}  // namespace pomble
