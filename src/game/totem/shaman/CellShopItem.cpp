/*
 * Fills one cell of the shop's list and tells taps, scrolling and pulling apart. A drag starts as
 * a scroll; once it has gone far enough up or down, OnDrag stops the scroll and passes the row to
 * the dialog's cursor, and mIsDrag then ignores further moves until OnEndDrag. DisplayItem must
 * run before the pointer handlers, as they read mItemData without a check.
 */
#include "game/totem/shaman/CellShopItem.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Item.h"
#include "game/data/Data_ItemLevel.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserItemData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/totem/Feedback.h"
#include "game/totem/shaman/DialogShaman.h"
#include "game/totem/shaman/ItemShopCursor.h"

namespace pomble {
namespace {

constexpr float kMaxDistance = 50;
constexpr Color kSelectedColor = Color::Rgb(0x66fc15);
constexpr Color kPlainColor = Color::Rgb(0x93845d);
constexpr float kLockScale = 0.4f;
constexpr float kLockPulseScale = 0.475f;

bool IsEquipped(int itemID) { return UserMiracleDeckData::GetData(DeckType::Current)->IsEquip(itemID); }

}  // namespace

POMBLE_COMPONENT(CellShopItem);

void CellShopItem::Bind(Binder& bind) {
  BIND(goEmpty, goContent, goLock, rtLockIcon, goEquip, imgIcon, imgBg, txtLevel);
}

DialogShaman& CellShopItem::dialog() const { return *node().GetInParent<DialogShaman>(); }

void CellShopItem::DisplayItem(const Shared<Data_Item>& row) {
  // A cell that is given another row under the finger must not hand that one out.
  if (row != mItemData) mIsDragable = false;
  mItemData = row;
  const bool isBlank = row->ItemID == 0;
  goEmpty->SetActive(isBlank);
  goContent->SetActive(!isBlank);
  if (isBlank) return;

  const auto owned = UserItemData::GetData(row->ItemID);
  imgIcon->sprite = ResourceCommon::GetItemIconImage(row->IconIndex);
  txtLevel->SetText(owned ? Format("LV.{0:D}", owned->Level) : "");
  goLock->SetActive(!owned);
  // The pulse marks a miracle that is not owned although the player's level is high enough; coins
  // play no part.
  PulseLock(!owned && UserInfoData::me()->Level >= row->levelData()->OpenLevel);
  goEquip->SetActive(IsEquipped(row->ItemID));
  // This compares pointers, so the selection must be the very row object that the list holds.
  imgBg->color = row == dialog().selectedItemData() ? kSelectedColor : kPlainColor;
}

void CellShopItem::PulseLock(bool isPulsing) {
  // A redraw must leave a running pulse alone, or it would jump back to kLockScale each time.
  if (isPulsing && Tween::IsTweening(rtLockIcon)) return;
  Tween::KillAll(rtLockIcon);
  rtLockIcon->SetScale(kLockScale);
  if (!isPulsing) return;
  Tween::Scale(rtLockIcon, kLockPulseScale, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void CellShopItem::OnPointerClick(const PointerEvent& event) {
  if (event.isDragging || mItemData->ItemID == 0) return;
  Feedback::Spring(node(), kPressedScale);
  dialog().OnClickItem(mItemData);
  Feedback::Sound(SFXType::Touch);
}

void CellShopItem::OnBeginDrag(const PointerEvent& event) {
  mIsDragable = UserItemData::GetData(mItemData->ItemID) && !IsEquipped(mItemData->ItemID);
  touchPos = event.position;
  BeginScroll(event);
}

void CellShopItem::OnDrag(const PointerEvent& event) {
  if (mIsDrag) return;
  // Only the vertical distance counts: a move of 30 gives 0.6 and still scrolls, while 60 gives
  // 1.2 and pulls the miracle out. A cell that may not be dragged stays at 0 and so keeps
  // scrolling.
  const float pull = mIsDragable ? std::abs(event.position.y - touchPos.y) / kMaxDistance : 0;
  if (pull <= 1) {
    Feedback::Strain(node(), kPressedScale, pull);
    return Scroll(event);
  }
  mIsDrag = true;
  Feedback::Spring(node(), kPressedScale);
  StopScroll(event);
  dialog().itemShopCursor->Show(mItemData, 0, node().position());
}

void CellShopItem::OnEndDrag(const PointerEvent& event) {
  // The flag is cleared as it is read, so the cursor is hidden only by a cell that has shown it.
  if (std::exchange(mIsDrag, false)) dialog().itemShopCursor->Hide();
  EndScroll(event);
  node().SetScale(1);
}

}  // namespace pomble
