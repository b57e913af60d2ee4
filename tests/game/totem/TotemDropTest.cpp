/*
 * Runs TotemDrop::ApplyTo on the same two-floor pole for a table of drops and compares both the
 * result and the deck it leaves. A deck is a flat list with three slots a floor, so floor 2's body
 * sits at index 3. Refused and missed drops must leave the list as it was.
 */
#include <gmock/gmock.h>

#include "game/totem/deck/TotemDrop.h"
#include "model/records/Records.h"

namespace pomble {
namespace {

using enum TotemManageArea;
using enum TotemDrop::Result;
using enum TotemType;

/// Each floor's body, mask and wings, from the bottom up.
UserTotemDeckRecord DeckOf(const std::vector<std::int64_t>& ids) {
  UserTotemDeckRecord deck;
  // Slots past the end of the list keep the record's defaults, so a shorter list stands for a
  // lower pole.
  for (int slot = 0; slot < std::ssize(ids); ++slot) deck.Set(slot, ids[slot]);
  return deck;
}

TEST(TotemDropTest, FollowsTheRulesOfThePole) {
  // With four floors open and two built, Floor3 can take a new body, Floor4 has nothing under it,
  // and Floor5 is refused as Locked before the gap below it counts.
  constexpr int kOpenFloors = 4;
  const std::vector<std::int64_t> before{11, 12, 13, 21, 0, 23};
  struct Case {
    const char* name;
    TotemDrop drop;
    TotemDrop::Result result;
    std::vector<std::int64_t> after;
  };
  // No gap may remain in the pole: when floor 1 moves to the empty Floor3, floor 2 slides down,
  // and the outcome equals a swap of the two.
  const Case cases[] = {
      {"a part replaces its like", {9, Mask, Inven, Floor1}, Placed, {11, 9, 13, 21, 0, 23}},
      {"a new body tops the pole", {9, Body, Inven, Floor3}, Placed, {11, 12, 13, 21, 0, 23, 9}},
      {"a body cannot float", {9, Body, Inven, Floor4}, NoFloorBelow, before},
      {"a mask needs a body", {9, Mask, Inven, Floor3}, NoBody, before},
      {"a locked floor", {9, Body, Inven, Floor5}, Locked, before},
      {"floors swap whole", {11, Body, Floor1, Floor2}, Placed, {21, 0, 23, 11, 12, 13}},
      {"a floor moved to the top", {11, Body, Floor1, Floor3}, Placed, {21, 0, 23, 11, 12, 13}},
      {"the top body cannot climb", {21, Body, Floor2, Floor3}, NoFloorBelow, before},
      {"a floor put back", {21, Body, Floor2, Floor2}, Placed, before},
      {"wings swap", {13, Wing, Floor1, Floor2}, Placed, {11, 12, 23, 21, 0, 13}},
      {"a mask moves", {12, Mask, Floor1, Floor2}, Placed, {11, 0, 13, 21, 12, 23}},
      {"a stored body takes its floor", {11, Body, Floor1, Inven}, Stored, {21, 0, 23}},
      {"a stored mask goes alone", {12, Mask, Floor1, Inven}, Stored, {11, 0, 13, 21, 0, 23}},
      {"back into the inventory", {9, Body, Inven, Inven}, Stored, before},
      {"dropped on nothing", {11, Body, Floor1, Other}, Missed, before},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case gets its own deck, since ApplyTo changes it in place.
    UserTotemDeckRecord deck = DeckOf(before);
    EXPECT_EQ(test.drop.ApplyTo(deck, kOpenFloors), test.result);
    EXPECT_EQ(deck.slots(), DeckOf(test.after).slots());
  }
}

}  // namespace

}  // namespace pomble
