#pragma once

#include "engine/Prelude.h"
#include "game/data/Data_Item.h"

namespace pomble {

/// An item that can be picked for dropping into the arena. Attribute: `item`, its id.
class TestBedItemSlot : public Component {
 public:
  static inline Ref<TestBedItemSlot> selectSlot;

  /// No row empties the slot.
  void UpdateInfo(const Shared<Data_Item>& data);

  Shared<Data_Item> itemData;

 private:
  void Bind(Binder& bind) override;
  void OnClickSlot();

  Ref<Image> imgSlot, imgItem;
  Color mSlotColor;
};

/// Drops the picked item wherever the arena is tapped.
class TestBedDropPanel : public Component, public PressHandler {
 private:
  void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace pomble
