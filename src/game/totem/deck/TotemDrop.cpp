/*
 * Applies one finished drag to a deck. ApplyTo settles misses and removals first, then checks a
 * drop on a floor against the deck as it stands, and writes only after all checks have passed, so
 * a refused drop changes nothing. Both ways of success end in CloseGap.
 */
#include "game/totem/deck/TotemDrop.h"

#include "model/records/Records.h"

namespace pomble {
namespace {

using Deck = UserTotemDeckRecord;

void SwapPart(Deck& deck, int floor, int otherFloor, int part) {
  const std::int64_t id = deck.Get(floor, part);
  deck.Set(floor, part, deck.Get(otherFloor, part));
  deck.Set(otherFloor, part, id);
}

void SwapFloors(Deck& deck, int floor, int otherFloor) {
  for (int part = 0; part < Deck::kParts; ++part) SwapPart(deck, floor, otherFloor, part);
}

/// One pass is enough, as no drop leaves more than one gap.
void CloseGap(Deck& deck) {
  // Each swap lifts the empty floor by one, so A, empty, B, C becomes A, B, C, empty.
  for (int floor = 0; floor + 1 < Deck::kFloors; ++floor) {
    bool isEmpty = true;
    for (int part = 0; part < Deck::kParts; ++part) isEmpty = isEmpty && deck.Get(floor, part) == 0;
    if (isEmpty) SwapFloors(deck, floor, floor + 1);
  }
}

}  // namespace

TotemDrop::Result TotemDrop::ApplyTo(Deck& deck, int openFloors) const {
  const int from = static_cast<int>(start);
  const int to = static_cast<int>(end);
  const bool isBody = type == TotemType::Body;

  if (end == TotemManageArea::Other) return Result::Missed;
  if (end == TotemManageArea::Inven) {
    if (IsFloor(start) && isBody) deck.RemoveSlot(from);
    deck.Remove(totemID);
    CloseGap(deck);
    return Result::Stored;
  }

  // A body in the hand no longer holds up the floor above its own.
  const auto hasBody = [&](int floor) {
    const std::int64_t body = deck.GetTotem(floor, TotemType::Body);
    return body != 0 && body != totemID;
  };
  if (to >= openFloors) return Result::Locked;
  if (!isBody && !hasBody(to)) return Result::NoBody;
  // Trading places with another body takes support from no floor. A body moved from index 2 to an
  // empty index 3 is refused, because hasBody(2) does not count the body in hand.
  const bool needsSupport = !IsFloor(start) || !hasBody(to);
  if (to > 0 && needsSupport && !hasBody(to - 1)) return Result::NoFloorBelow;

  if (!IsFloor(start)) {
    deck.Set(to, PartIndex(type), totemID);
  } else if (isBody) {
    SwapFloors(deck, from, to);
  } else {
    SwapPart(deck, from, to, PartIndex(type));
  }
  CloseGap(deck);
  return Result::Placed;
}

}  // namespace pomble
