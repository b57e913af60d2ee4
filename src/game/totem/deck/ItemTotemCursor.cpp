/*
 * Draws the totem being dragged and reports the drag through callbacks at pick-up, on entering or
 * leaving an area, and at the drop. ShowPart does the pick-up itself, and ShowSlot adds the rest
 * of the floor to it. The totem and start area stored at pick-up are handed back with the end area
 * by OnDrop.
 */
#include "game/totem/deck/ItemTotemCursor.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Totem.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/Feedback.h"

namespace pomble {
namespace {

constexpr float kLiftedCellAlpha = 0.3f;

}  // namespace

POMBLE_COMPONENT(ItemTotemCursor);

void ItemTotemCursor::Bind(Binder& bind) {
  DragCursor::Bind(bind);
  bind.Self(canvasGroup);
  bind.Field("imgBody", mImages[PartIndex(TotemType::Body)]);
  bind.Field("imgMask", mImages[PartIndex(TotemType::Mask)]);
  bind.Field("imgArm", mImages[PartIndex(TotemType::Wing)]);
  // The index in areaList is cast straight to TotemManageArea, so the list must keep the order of
  // the enum.
  for (int i = 0; i < std::ssize(areaList); ++i) {
    areaList[i]->onHover = Guarded([this, i](bool isInside) {
      OnEnterCursor(isInside ? static_cast<TotemManageArea>(i) : TotemManageArea::Other);
    });
  }
}

void ItemTotemCursor::ShowSlot(const Shared<UserTotemData>& body, TotemManageArea start) {
  // Has to come first: ShowPart switches all the images off, and the loop below then turns on the
  // mask and wings.
  ShowPart(body, start);
  const auto deck = UserTotemDeckData::GetData(DeckType::Current);
  for (const TotemType type : {TotemType::Mask, TotemType::Wing}) {
    ShowImage(UserTotemData::GetData(deck->GetTotem(static_cast<int>(start), type)));
  }
}

void ItemTotemCursor::ShowPart(const Shared<UserTotemData>& totem, TotemManageArea start,
                               const Ref<CanvasGroup>& cell) {
  SetVisible(true);
  Feedback::Sound(SFXType::SlotPop2);
  mUserTotem = totem;
  mStartArea = start;
  dragCell = cell;
  if (cell) cell->alpha = kLiftedCellAlpha;
  PickUp((cell ? cell->node() : areaList.at(static_cast<int>(start))->node()).position());

  for (const auto& image : mImages) image->SetActive(false);
  ShowImage(totem);
  OnDragCallback(totem, start);
}

void ItemTotemCursor::ShowImage(const Shared<UserTotemData>& totem) {
  // A part the floor does not have leaves its image off, as ShowPart set it.
  if (!totem) return;
  const auto row = totem->totemData();
  const auto& image = mImages.at(PartIndex(row->totemType()));
  image->sprite = ResourceCommon::GetTotemImage(*row);
  image->SetNativeSize();
  image->SetPivotFromSprite();
  image->SetActive(true);
}

void ItemTotemCursor::OnDrop(const std::vector<int>& focused) {
  if (dragCell) dragCell->alpha = 1;
  // Only the first focused area counts, and a drop outside them all ends in Other.
  const auto end = focused.empty() ? TotemManageArea::Other : static_cast<TotemManageArea>(focused.front());
  OnDropCallback(mUserTotem, mStartArea, end);
}

}  // namespace pomble
