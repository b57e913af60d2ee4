#pragma once

#include "game/totem/DragCell.h"
#include "game/ui/SUILoopScroll.h"
#include "model/Shared.h"

namespace pomble {

class DialogShaman;
struct Data_Item;

/// A miracle in the shop's list. One that is owned and not yet in the deck can be pulled out, up or down.
class CellShopItem : public DragCell, public ISUIScrollItem<Shared<Data_Item>> {
 public:
  void DisplayItem(const Shared<Data_Item>& row) override;

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override { mIsDrag = false; }
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void PulseLock(bool isPulsing);
  DialogShaman& dialog() const;

  Ref<Node> goEmpty, goContent, goLock, rtLockIcon, goEquip;
  Ref<Image> imgIcon, imgBg;
  Ref<Text> txtLevel;
  Shared<Data_Item> mItemData;
  Vec2 touchPos;
  bool mIsDragable = false;
  /// Its miracle is on the cursor.
  bool mIsDrag = false;
};

}  // namespace pomble
