/*
 * Gives the records indexed access to fields that are stored under separate names. Tables of
 * member pointers turn a slot number into a field, and the deck operators and setters check the
 * range before using them. A failed search or a bad floor becomes index -1, which those accessors
 * read as 0 and ignore on writing, so callers such as Remove need no check of their own.
 * Currencies and play dates are handed out as member pointers instead, with null for no match.
 */
#include "model/records/Records.h"

#include <algorithm>

#include "model/Choose.h"

namespace pomble {

namespace {

using Totems = UserTotemDeckRecord;
// The order must stay floor by floor as body, mask, arm, because TotemSlotIndex, GetTotemSlot and
// GetTotemType derive floor and part from the position. Index 7 is Mask3: floor 2, part 1, both
// counted from 0.
constexpr std::array kTotemSlots = {&Totems::Body1, &Totems::Mask1, &Totems::Arm1,  &Totems::Body2, &Totems::Mask2,
                                    &Totems::Arm2,  &Totems::Body3, &Totems::Mask3, &Totems::Arm3,  &Totems::Body4,
                                    &Totems::Mask4, &Totems::Arm4,  &Totems::Body5, &Totems::Mask5, &Totems::Arm5};

using Miracles = UserMiracleDeckRecord;
constexpr std::array kMiracleSlots = {&Miracles::MiracleID1, &Miracles::MiracleID2, &Miracles::MiracleID3,
                                      &Miracles::MiracleID4, &Miracles::MiracleID5};

bool IsBelow(int index, int count) { return index >= 0 && index < count; }

// Both parts are checked separately, since floor 0 with part 3 would otherwise land on index 3,
// the body of the next floor.
int TotemSlotIndex(int floor, int part) {
  return IsBelow(floor, Totems::kFloors) && IsBelow(part, Totems::kParts) ? floor * Totems::kParts + part : -1;
}

// A part outside the range gets no bit, so HasPart answers false for it and AddPart changes
// nothing.
int FlagOf(FaithPart part) {
  return part >= FaithPart::Head && part <= FaithPart::RightLeg ? 1 << static_cast<int>(part) : 0;
}

}  // namespace

int UserInfoRecord::* UserInfoRecord::BalanceOf(RewardType type) {
  switch (type) {
    case RewardType::Coin:
      return &UserInfoRecord::Coin;
    case RewardType::Follower:
      return &UserInfoRecord::Follower;
    case RewardType::Gem:
      return &UserInfoRecord::Gem;
    case RewardType::Mat1:
      return &UserInfoRecord::Mat1;
    case RewardType::Mat2:
      return &UserInfoRecord::Mat2;
    case RewardType::Mat3:
      return &UserInfoRecord::Mat3;
    case RewardType::Mat4:
      return &UserInfoRecord::Mat4;
    case RewardType::FaithToken:
      return &UserInfoRecord::FaithToken;
    default:
      return nullptr;
  }
}

int UserInfoRecord::GetUserDataByRewardType(RewardType type) const {
  const auto balance = BalanceOf(type);
  // The null check must come first, as a null member pointer can't be applied to the record.
  return balance ? this->*balance : 0;
}

DateTime UserAreaRecord::* UserAreaRecord::LastPlayDateOf(int stageID) {
  return Choose(stageID, {&UserAreaRecord::LastPlayDate1, &UserAreaRecord::LastPlayDate2,
                          &UserAreaRecord::LastPlayDate3, &UserAreaRecord::LastPlayDate4});
}

int UserTotemRecord::GetAbilityType(int index) const {
  return Choose(index, {AbilityType1, AbilityType2, AbilityType3});
}

int UserTotemRecord::GetAbilityRoll(int index) const {
  return Choose(index, {AbilityValue1, AbilityValue2, AbilityValue3});
}

std::int64_t UserTotemDeckRecord::operator[](int index) const {
  return IsBelow(index, kSlots) ? this->*kTotemSlots[index] : 0;
}

std::int64_t UserTotemDeckRecord::Get(int floor, int part) const { return (*this)[TotemSlotIndex(floor, part)]; }

std::int64_t UserTotemDeckRecord::GetTotem(int floor, TotemType type) const {
  // Totem types count from 1 and parts from 0. A type outside 1 to 3 fails the range check and
  // reads as 0.
  return Get(floor, static_cast<int>(type) - 1);
}

void UserTotemDeckRecord::Set(int index, std::int64_t id) {
  if (IsBelow(index, kSlots)) this->*kTotemSlots[index] = id;
}

void UserTotemDeckRecord::Set(int floor, int part, std::int64_t id) { Set(TotemSlotIndex(floor, part), id); }

std::array<std::int64_t, UserTotemDeckRecord::kSlots> UserTotemDeckRecord::slots() const {
  std::array<std::int64_t, kSlots> ids{};
  for (int i = 0; i < kSlots; ++i) ids[i] = (*this)[i];
  return ids;
}

bool UserTotemDeckRecord::IsEmpty() const { return *this == UserTotemDeckRecord{}; }

// Zero marks an empty slot, so without the first test a deck with a free slot would count 0 as
// equipped.
bool UserTotemDeckRecord::IsEquip(std::int64_t id) const { return id != 0 && IndexOf(id) >= 0; }

int UserTotemDeckRecord::GetTotemSlot(std::int64_t id) const {
  const int index = IndexOf(id);
  return index < 0 ? -1 : index / kParts;
}

TotemType UserTotemDeckRecord::GetTotemType(std::int64_t id) const {
  const int index = IndexOf(id);
  // Undoes the slot formula: index 7 % 3 is 1, and adding 1 gives type 2, the mask.
  return index < 0 ? TotemType::None : static_cast<TotemType>(index % kParts + 1);
}

// An id that isn't in the deck gives index -1, which Set ignores.
void UserTotemDeckRecord::Remove(std::int64_t id) { Set(IndexOf(id), 0); }

void UserTotemDeckRecord::RemoveSlot(int floor) {
  for (int part = 0; part < kParts; ++part) Set(floor, part, 0);
}

int UserTotemDeckRecord::GetFloorCount() const {
  return (Body1 != 0) + (Body2 != 0) + (Body3 != 0) + (Body4 != 0) + (Body5 != 0);
}

int UserTotemDeckRecord::IndexOf(std::int64_t id) const {
  for (int i = 0; i < kSlots; ++i) {
    if ((*this)[i] == id) return i;
  }
  return -1;
}

int UserMiracleDeckRecord::operator[](int index) const {
  return IsBelow(index, kSlots) ? this->*kMiracleSlots[index] : 0;
}

void UserMiracleDeckRecord::Set(int index, int itemID) {
  if (IsBelow(index, kSlots)) this->*kMiracleSlots[index] = itemID;
}

// The parameter type is qualified because the member FaithPart hides the enum of that name inside
// the class.
bool UserFaithRecord::HasPart(pomble::FaithPart part) const {
  return (static_cast<int>(FaithPart) & FlagOf(part)) != 0;
}

void UserFaithRecord::AddPart(pomble::FaithPart part) {
  FaithPart = static_cast<FaithPartFlag>(static_cast<int>(FaithPart) | FlagOf(part));
}

}  // namespace pomble
