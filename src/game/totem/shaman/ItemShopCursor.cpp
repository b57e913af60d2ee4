/*
 * Carries a dragged miracle and, at the drop, reports it with its start and end slots.
 */
#include "game/totem/shaman/ItemShopCursor.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Item.h"
#include "game/totem/Feedback.h"

namespace pomble {

POMBLE_COMPONENT(ItemShopCursor);

void ItemShopCursor::Bind(Binder& bind) {
  DragCursor::Bind(bind);
  BIND(imgItem);
}

void ItemShopCursor::Show(const Shared<Data_Item>& item, int startIdx, Vec2 position) {
  Feedback::Sound(SFXType::SlotPop1);
  mItemData = item;
  mStartIdx = startIdx;
  PickUp(startIdx == 0 ? position : areaList.at(startIdx - 1)->node().position());
  imgItem->sprite = ResourceCommon::GetItemIconImage(item->IconIndex);
  imgItem->SetNativeSize();
  OnDragCallback();
}

void ItemShopCursor::OnDrop(const std::vector<int>& focused) {
  // Areas count from 0, so a last focused area 3 is reported as slot 4, and no focus as 0.
  OnDropCallback(mItemData, mStartIdx, focused.empty() ? 0 : focused.back() + 1);
}

}  // namespace pomble
