/*
 * Draws one deck slot and tells a tap from a pull. OnPointerDown arms the press, Update polls the
 * pointer and hands the miracle to the cursor once it is far enough away, and OnPointerUp ends
 * either the drag or the tap. UpdateInfo has to come first, as it supplies the slot number and the
 * miracle.
 */
#include "game/totem/shaman/ItemSlot.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Item.h"
#include "game/data/Data_UserLevel.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserItemData.h"
#include "game/totem/Feedback.h"
#include "game/totem/shaman/DialogShaman.h"
#include "game/totem/shaman/ItemShopCursor.h"

namespace pomble {
namespace {

constexpr float kMaxDistance = 50;
constexpr float kPressedScale = 0.9f;

}  // namespace

POMBLE_COMPONENT(ItemSlot);

void ItemSlot::Bind(Binder& bind) { BIND(imgItem, txtLevel, txtUnlockLevel, txtEmpty, goLock, goItemIcon); }

// With a SlotCount of 3, slot 3 is open and slot 4 is locked.
bool ItemSlot::IsLock() const { return UserInfoData::me()->levelData()->SlotCount < mSlotIdx; }

void ItemSlot::UpdateInfo(const Shared<UserItemData>& data, int slotIdx) {
  mSlotIdx = slotIdx;
  mItem = data->ItemID != 0 ? data->data() : nullptr;
  goLock->SetActive(IsLock());
  txtUnlockLevel->SetText(Format("LEVEL {0:D}", Data_UserLevel::GetItemSlotUnlockLevel(slotIdx)));
  // Exactly one of the lock, the empty text and the icon is active.
  txtEmpty->SetActive(!IsLock() && isEmpty());
  goItemIcon->SetActive(!IsLock() && !isEmpty());
  if (isEmpty()) return;
  txtLevel->SetText(Format("LV.{0:D}", data->Level));
  imgItem->sprite = ResourceCommon::GetItemIconImage(mItem->IconIndex);
}

void ItemSlot::SelectEffect() { Feedback::Spring(node(), 0.85f); }

void ItemSlot::OnDisable() {
  // A press cut short by closing the panel would otherwise still be armed when it opens again.
  buttonDown = buttonExit = false;
  node().SetScale(1);
}

void ItemSlot::OnPointerDown(const PointerEvent& event) {
  Tween::KillAll(node());
  Tween::Scale(node(), kPressedScale, 0.2f).SetEase(Ease::OutCubic);
  buttonDown = !isEmpty();
  buttonExit = false;
  touchPos = event.position;
}

void ItemSlot::Update() {
  if (!buttonDown || buttonExit) return;
  // Any direction counts: at 40 the slot only strains with 0.8, and at 55 the drag begins.
  const float pull = Distance(touchPos, Input::pointer()) / kMaxDistance;
  if (pull <= 1) return Feedback::Strain(node(), kPressedScale, pull);
  // This stops Update from showing the cursor again and tells OnPointerUp that the release ends a
  // drag, not a tap.
  buttonExit = true;
  Feedback::Spring(node(), kPressedScale);
  node().GetInParent<DialogShaman>()->itemShopCursor->Show(mItem, mSlotIdx);
}

void ItemSlot::OnPointerUp(const PointerEvent&) {
  buttonDown = false;
  const auto dialog = node().GetInParent<DialogShaman>();
  if (std::exchange(buttonExit, false)) return dialog->itemShopCursor->Hide();
  Feedback::Spring(node(), kPressedScale);
  Feedback::Sound(isEmpty() ? SFXType::UIBtnDisable1 : SFXType::Touch);
  if (!isEmpty()) dialog->OnClickSlot(mItem);
}

}  // namespace pomble
