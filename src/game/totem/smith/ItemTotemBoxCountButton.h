#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The drop-up list that picks how many boxes are made at once. The choice is kept on the device.
class ItemTotemBoxCountButton : public Component {
 public:
  /// 1 while it is locked.
  int Count() const;
  bool isOpen() const { return mIsOpen; }
  void SetOpen(bool isOpen);
  void UpdateInfo();

  Action<> OnChangeCount;
  /// Its pivot is at its foot.
  Ref<Node> rtButtonBox;
  Ref<Node> goLock;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnClick_OnOff();
  void OnClick_Count(int num);
  void ShowCount();
  float markerY() const;

  Ref<Text> txtCount, txtUnlockLevel;
  Ref<Node> rtArrow, rtSelect, goListBox;
  std::vector<Ref<Node>> rtCountList, goCheckIconList;
  int mCount = 1;
  bool mIsOpen = false;
};

}  // namespace pomble
