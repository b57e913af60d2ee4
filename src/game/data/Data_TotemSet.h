#pragma once

#include "game/data/TableFront.h"
#include "model/tables/TotemRows.h"

namespace pomble {

struct UserTotemData;
struct UserTotemDeckData;
struct UserTotemDeckRecord;

struct Data_TotemSet : TableFront<Data_TotemSet, TotemSetRow> {
  static Shared<Data_TotemSet> GetData(int category, int grade);
  /// The set that three totems form, if all are there and share family and grade.
  static Shared<Data_TotemSet> GetData(const Shared<UserTotemData>& body, const Shared<UserTotemData>& mask,
                                       const Shared<UserTotemData>& wing);
  /// The set on floor 0 to 4 of a deck.
  static Shared<Data_TotemSet> GetData(const UserTotemDeckRecord& deck, int floor);
  static Shared<Data_TotemSet> GetData(const Shared<UserTotemDeckData>& deck, int floor);
};

}  // namespace pomble
