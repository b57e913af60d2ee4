/*
 * Manages the overlay of one floor: its three part handles, the mark for a missing body and the
 * lock. Init must run before SetData, because it stores the floor number that the later lookups
 * use.
 */
#include "game/totem/deck/ItemTotemSlot.h"

#include "game/data/Data_UserLevel.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/deck/ItemTotemPart.h"
#include "game/totem/deck/TotemDrop.h"

namespace pomble {

POMBLE_COMPONENT(ItemTotemSlot);

void ItemTotemSlot::Bind(Binder& bind) {
  BIND(goEmptyGroup, goLock, goEnable, txtUnlockLevel);
  bind.Self(canvasGroup);
  bind.Field("partBody", partList[PartIndex(TotemType::Body)]);
  bind.Field("partMask", partList[PartIndex(TotemType::Mask)]);
  bind.Field("partWing", partList[PartIndex(TotemType::Wing)]);
}

// Floors count from 0, so a TotemStep of 3 opens floors 0 to 2 and locks 3 and up.
bool ItemTotemSlot::IsLock() const { return UserInfoData::me()->levelData()->TotemStep <= mSlotIndex; }

void ItemTotemSlot::Init(int floor) {
  mSlotIndex = floor;
  goLock->SetActive(IsLock());
  goEnable->SetActive(!IsLock());
  Tween::KillAll(canvasGroup);
  canvasGroup->alpha = IsLock() ? 0 : 1;
  // Floor 2 opens at step 3, hence the added one.
  txtUnlockLevel->SetText(Format("LEVEL {0:D}", Data_UserLevel::GetTotemStepUnlockLevel(floor + 1)));
}

void ItemTotemSlot::SetData(const UserTotemDeckData& deck) {
  for (int part = 0; part < std::ssize(partList); ++part) {
    partList[part]->SetTotem(UserTotemData::GetData(deck.Get(mSlotIndex, part)), mSlotIndex);
  }
  goEmptyGroup->SetActive(deck.GetTotem(mSlotIndex, TotemType::Body) == 0);
}

void ItemTotemSlot::FadeLock(bool isShow, float seconds) {
  // Open floors keep the full alpha that Init gave them.
  if (!IsLock()) return;
  Tween::KillAll(canvasGroup);
  Tween::Fade(canvasGroup, isShow ? 1 : 0, seconds);
}

}  // namespace pomble
