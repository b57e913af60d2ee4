/*
 * Declares the cell that shows one set in the filtered list; it keeps no copy of the set, so a
 * later DisplayItem simply draws another one over it.
 */
#pragma once

#include "game/collection/totems/CollectionTotemSlot.h"
#include "game/collection/totems/ViewDataTotemCollection.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {

/// One set with its grade's badge.
class CellFilteredTotemCollection : public Component, public ISUIScrollItem<ViewDataSetTotemCollection> {
 public:
  void DisplayItem(const ViewDataSetTotemCollection& set) override;

 private:
  void Bind(Binder& bind) override { BIND(totemSlot, totemIcon); }

  Ref<CollectionTotemSlot> totemSlot;
  Ref<Image> totemIcon;
};

}  // namespace pomble
