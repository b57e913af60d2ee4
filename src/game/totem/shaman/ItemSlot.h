#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct Data_Item;
struct UserItemData;

/// One of the five slots of the miracle deck: a tap finds its miracle in the shop, and a pull takes it out.
class ItemSlot : public Component, public PressHandler {
 public:
  /// Slots count from 1.
  void UpdateInfo(const Shared<UserItemData>& data, int slotIdx);
  bool IsLock() const;
  bool isEmpty() const { return !mItem; }
  void SelectEffect();

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override;

  Ref<Image> imgItem;
  Ref<Text> txtLevel, txtUnlockLevel, txtEmpty;
  Ref<Node> goLock, goItemIcon;
  Shared<Data_Item> mItem;
  int mSlotIdx = 0;
  Vec2 touchPos;
  bool buttonDown = false;
  /// The press has become a drag.
  bool buttonExit = false;
};

}  // namespace pomble
