#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// Where a dragged thing may be dropped. It lies stretched over its target and is active only during a drag. The
/// optional Image "imgHighlight" lights up under the finger.
class ItemCursorArea : public Component, public HoverHandler {
 public:
  /// Clears the focus, and switches the area on for a drag or off after one.
  void InitArea(bool isDrag);
  bool isFocus() const { return mIsFocus; }

  /// True on entering, false on leaving.
  Action<bool> onHover;

 private:
  void Bind(Binder& bind) override { bind.Optional("imgHighlight", imgHighlight); }
  void OnPointerEnter(const PointerEvent&) override { SetFocus(true); }
  void OnPointerExit(const PointerEvent&) override { SetFocus(false); }
  void SetFocus(bool isFocus);

  Ref<Image> imgHighlight;
  bool mIsFocus = false;
};

}  // namespace pomble
