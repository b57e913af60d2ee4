#pragma once

#include "game/totem/DragCursor.h"
#include "model/Shared.h"

namespace pomble {

struct Data_Item;

/// The miracle in the player's hand. Slots count from 1; 0 is the shop's list as a start, and no slot as an end.
class ItemShopCursor : public DragCursor {
 public:
  /// `position`, in the world, matters only for a drag from the list.
  void Show(const Shared<Data_Item>& item, int startIdx, Vec2 position = {});

  Action<> OnDragCallback;
  Action<Shared<Data_Item>, int, int> OnDropCallback;

 private:
  void Bind(Binder& bind) override;
  void OnDrop(const std::vector<int>& focused) override;

  Ref<Image> imgItem;
  Shared<Data_Item> mItemData;
  int mStartIdx = 0;
};

}  // namespace pomble
