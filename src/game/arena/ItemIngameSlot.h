#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct Data_Item;
struct UserItemData;

/// One slot of the miracle bar. Its item is dragged out of the bar, or selected by a tap and then aimed in the arena.
class ItemIngameSlot : public Component, public PressHandler {
 public:
  static inline Ref<ItemIngameSlot> selectSlot;
  /// Leaves no slot selected.
  static void ClearSelection();

  /// `slotIdx` counts from 1. The slot cannot be used until a cooldown has been started and has run out.
  void Init(const Shared<UserItemData>& data, int slotIdx);
  /// A weight above 0 is the share of the cooldown that is skipped.
  void StartCoolTime(float startWeight);
  void ResetCooltime() { mCoolTime = 0; }
  bool IsUsable() const { return mCoolTime <= 0 && mHasItem; }

  void Impact();
  void ToggleSelect();
  void ReadyItem();
  void UseItem();

  Shared<UserItemData> userItemData;
  Shared<Data_Item> itemData;

 private:
  void Bind(Binder& bind) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void EnterCallback();
  void ExitCallback();
  void ShowCooling(bool isCooling);
  void Squash();
  Routine CoolTimeProcess(float startWeight);

  Ref<Node> rtBody, goSelectLight, goItem, goEmpty, goLock;
  Ref<Image> imgCoolTime, imgItem, imgPlate;
  Ref<Text> txtLevel, txtUnlockLevel;
  bool buttonDown = false;
  /// The press has left the bar, so the player is aiming.
  bool buttonExit = false;
  bool mHasItem = false;
  float mCoolTime = 0;
};

}  // namespace pomble
