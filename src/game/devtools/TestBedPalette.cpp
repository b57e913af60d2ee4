/*
 * Lets one palette slot at a time be picked and drops its item into the arena when a press ends.
 * The pick lives in the static selectSlot, which the slots set and the drop panel only reads.
 */
#include "game/devtools/TestBedPalette.h"

#include "game/battle/ResourceIngame.h"
#include "game/battle/UnitItem.h"
#include "game/core/ResourceCommon.h"

namespace pomble {
namespace {

constexpr Color kSelected{1, 0, 0};
constexpr float kDropHeight = 2;

}  // namespace

POMBLE_COMPONENT(TestBedItemSlot);
POMBLE_COMPONENT(TestBedDropPanel);

void TestBedItemSlot::Bind(Binder& bind) {
  bind.Self(imgSlot);
  BIND(imgItem);
  bind.Click(".", {this, &TestBedItemSlot::OnClickSlot});
  // Keeps the slot's own colour before a click can paint it, so that it can be restored when the
  // pick moves on.
  mSlotColor = imgSlot->color;
  int item = 0;
  BIND_ATTRS(item);
  UpdateInfo(Data_Item::GetData(item));
}

void TestBedItemSlot::UpdateInfo(const Shared<Data_Item>& data) {
  itemData = data;
  imgItem->sprite = data ? ResourceCommon::GetItemIconImage(data->IconIndex) : Sprite();
}

void TestBedItemSlot::OnClickSlot() {
  if (!itemData) return;
  // A click on the picked slot clears the pick, and a click on another one moves it there. An
  // empty slot returned above and leaves the pick alone.
  const auto before = std::exchange(selectSlot, selectSlot == this ? nullptr : this);
  if (before) before->imgSlot->color = before->mSlotColor;
  if (selectSlot) imgSlot->color = kSelected;
}

void TestBedDropPanel::OnPointerUp(const PointerEvent& event) {
  if (!TestBedItemSlot::selectSlot) return;
  const auto item = ResourceIngame::Get<UnitItem>();
  item->SetData(MakeShared<UserItemData>(TestBedItemSlot::selectSlot->itemData->ItemID, 1));
  // Only the x of the press counts, as each item starts at the same height.
  item->Show({Camera::main().ScreenToWorld(event.position).x, kDropHeight});
}

}  // namespace pomble
