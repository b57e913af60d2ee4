#pragma once

#include <vector>

#include "engine/input/Pointer.h"

namespace pomble {

/// One press of the pointer, from down to up, turned into handler calls. Only Input uses it.
class Gesture {
 public:
  void Press(Vec2 position);
  /// Once a frame while the pointer is held.
  void Hold(Vec2 position);
  void Release(Vec2 position);

 private:
  void Hover(const Ref<Node>& touched);

  PointerEvent mEvent;
  Ref<Node> mPressTarget;
  Ref<Node> mDragTarget;
  bool mMayClick = false;
  std::vector<Ref<Node>> mHovered;
};

}  // namespace pomble
