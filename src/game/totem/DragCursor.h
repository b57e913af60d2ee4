#pragma once

#include "engine/Prelude.h"
#include "game/totem/ItemCursorArea.h"

namespace pomble {

/// Carries something under the finger, from being shown until exactly one drop. Its drop areas are all those below
/// its parent, in layout order.
class DragCursor : public Component {
 public:
  bool isShow() const { return node().activeSelf(); }
  /// Drops what it carries. Does nothing while it is not shown.
  void Hide();
  /// Drops it on no area. For a dialog that is about to vanish, whose widgets will not hear of the release.
  void LetGo();

 protected:
  void Bind(Binder&) override { areaList = node().parent()->GetAllInChildren<ItemCursorArea>(); }
  /// Appears at a world position and sets off after the pointer.
  void PickUp(Vec2 position);
  /// Gets the indices of the areas under the finger, in rising order.
  virtual void OnDrop(const std::vector<int>& focused) = 0;

  std::vector<Ref<ItemCursorArea>> areaList;

 private:
  void Update() override;
  void OnAppPause(bool paused) override;

  float mMoveAlpha = 0;
};

}  // namespace pomble
