#pragma once

#include "game/totem/DragCursor.h"
#include "game/totem/deck/TotemDrop.h"
#include "model/Shared.h"

namespace pomble {

struct UserTotemData;

/// The totem in the player's hand. Its areas are the five floors from the bottom up, and then the inventory.
class ItemTotemCursor : public DragCursor {
 public:
  /// Picks up a whole floor by its body.
  void ShowSlot(const Shared<UserTotemData>& body, TotemManageArea start);
  /// Picks up one part. `cell`, the inventory's, is faded until the drop.
  void ShowPart(const Shared<UserTotemData>& totem, TotemManageArea start, const Ref<CanvasGroup>& cell = nullptr);
  void SetVisible(bool isVisible) { canvasGroup->alpha = isVisible ? 1 : 0; }

  Action<Shared<UserTotemData>, TotemManageArea> OnDragCallback;
  /// Gets Other when the finger leaves an area.
  Action<TotemManageArea> OnEnterCursor;
  Action<Shared<UserTotemData>, TotemManageArea, TotemManageArea> OnDropCallback;

 private:
  void Bind(Binder& bind) override;
  void OnDrop(const std::vector<int>& focused) override;
  void ShowImage(const Shared<UserTotemData>& totem);

  Ref<CanvasGroup> canvasGroup, dragCell;
  std::array<Ref<Image>, 3> mImages;
  Shared<UserTotemData> mUserTotem;
  TotemManageArea mStartArea = TotemManageArea::Other;
};

}  // namespace pomble
