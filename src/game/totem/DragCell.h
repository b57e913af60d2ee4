#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// A list cell whose content can be pulled out of the list. Until then its drags go on to the list's scroll view.
class DragCell : public Component, public PressHandler, public DragHandler {
 protected:
  static constexpr float kPressedScale = 0.85f;

  void BeginScroll(const PointerEvent& event);
  void Scroll(const PointerEvent& event);
  void EndScroll(const PointerEvent& event);
  /// Leaves the list standing where it is.
  void StopScroll(const PointerEvent& event);

 private:
  /// Set while the list follows the finger.
  Ref<ScrollView> mScrolled;
};

}  // namespace pomble
