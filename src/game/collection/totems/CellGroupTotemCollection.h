#pragma once

#include "game/collection/CellGroupCollection.h"
#include "game/collection/totems/ViewDataTotemCollection.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {

class CollectionTotemSlot;

/// An animal's row: its set in each grade, and its reward.
class CellGroupTotemCollection : public CellGroupCollection, public ISUIScrollItem<ViewDataGroupTotemCollection> {
 public:
  /// Gets the category and the button's place in the world.
  static inline Action<int, Vec2> onClickRewardButton;

  void DisplayItem(const ViewDataGroupTotemCollection& animal) override;

 private:
  void Bind(Binder& bind) override;
  void OnRewardButtonClicked(Vec2 position) override { onClickRewardButton(mCategory, position); }

  /// From the lowest grade up.
  std::vector<Ref<CollectionTotemSlot>> totemSlots;
  Ref<Image> imgAnimal;
  int mCategory = 0;
};

}  // namespace pomble
