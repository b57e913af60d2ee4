#pragma once

#include <array>

#include "engine/Prelude.h"

namespace pomble {

class ItemTotemPart;
struct UserTotemDeckData;

/// What lies over one floor of the pole while the deck is edited: the handles of its parts, and a mark if it is empty
/// or locked.
class ItemTotemSlot : public Component {
 public:
  void Init(int floor);
  void SetData(const UserTotemDeckData& deck);
  /// A locked floor is seen only while a body is in hand.
  void FadeLock(bool isShow, float seconds);
  bool IsLock() const;

 private:
  void Bind(Binder& bind) override;

  std::array<Ref<ItemTotemPart>, 3> partList;
  Ref<Node> goEmptyGroup, goLock, goEnable;
  Ref<Text> txtUnlockLevel;
  Ref<CanvasGroup> canvasGroup;
  int mSlotIndex = 0;
};

}  // namespace pomble
