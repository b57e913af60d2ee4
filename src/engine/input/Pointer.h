#pragma once

#include "engine/scene/Node.h"

namespace pomble {

/// Positions are in screen units from the lower left.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  /// What caught the press.
  Ref<Node> pressed;
  bool isDragging = false;
};

// A component takes pointer events by also deriving from one or more of these. Its node's rectangle then catches
// touches, as does a Graphic with touch="true"; canvases come first, then world nodes that have a size, nearest first.
// An event goes to the nearest node at or above the one touched that has the handler. The order is: enter, down,
// begin-drag, drag, up, click, end-drag, exit.

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the pointer is released.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Released over the same handler, and no other node took the drag.
  virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// Follows the pointer while it is held; every handler above the touched node hears of it.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

/// The node that a touch at this screen point would reach.
Ref<Node> Raycast(Vec2 screenPoint);
/// Between screen points and a node's own space, through its canvas or else the camera.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node& node, Vec2 localPoint = {});

}  // namespace pomble
