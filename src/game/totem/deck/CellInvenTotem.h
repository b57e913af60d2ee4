#pragma once

#include "game/totem/DragCell.h"
#include "game/ui/SUILoopScroll.h"
#include "model/Shared.h"

namespace pomble {

class DialogManageTotem;
class TotemTile;
struct UserTotemData;

/// A totem in the inventory. A long press or a sideways pull picks it up; a pull up or down scrolls the grid.
class CellInvenTotem : public DragCell, public ISUIScrollItem<Shared<UserTotemData>> {
 public:
  void DisplayItem(const Shared<UserTotemData>& row) override;

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override { mIsDrag = false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { EndScroll(event); }
  Routine CoLongPress(PointerEvent event);
  void PickUp(const PointerEvent& event);
  bool isDragable() const;
  DialogManageTotem& dialog() const;

  Ref<TotemTile> tile;
  Ref<Node> goNew, goCheck;
  Ref<CanvasGroup> canvasGroup;
  Shared<UserTotemData> mUserTotem;
  RoutineHandle mLongPress;
  Vec2 touchPos;
  /// How far the long press has come, 0 to 1.
  float timeAlpha = 0;
  /// Its totem is on the cursor.
  bool mIsDrag = false;
};

}  // namespace pomble
