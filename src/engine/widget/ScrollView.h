#pragma once

#include "engine/input/Pointer.h"

namespace pomble {

/// Slides the descendant "content" behind its own rectangle, by drag or wheel; add a Mask to clip it. Content smaller
/// than the view rests where its pivot says. It runs on real time and stands still while disabled.
///
/// Attributes: `horizontal` (false), `vertical` (true), `inertia` (true), `elastic` (true: it can be overpulled).
class ScrollView : public Component, public DragHandler {
 public:
  Node& content() const { return *mContent; }
  /// 0..1 from the left and from the bottom, so y is 1 at the top; beyond that while overpulled.
  Vec2 normalizedPosition() const;
  void SetNormalizedX(float x);
  void SetNormalizedY(float y);
  void StopMovement() { velocity = {}; }
  void ScrollByWheel(Vec2 notches);

  // A cell that takes drags itself can pass them on.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// Raised with normalizedPosition() late in any frame in which the content moved or changed size.
  Event<Vec2> onValueChanged;
  Vec2 velocity;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  bool elastic = true;

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  void LateUpdate() override;
  void Coast();
  /// The anchored positions between which the content covers the view.
  Rect Limits() const;
  Vec2 Overpull(Vec2 position) const;
  Vec2 OnAxes(Vec2 vector) const { return {horizontal ? vector.x : 0, vertical ? vector.y : 0}; }

  Ref<Node> mContent;
  bool mIsDragging = false;
  Vec2 mDragPointer;
  Vec2 mDragContent;
  Vec2 mLastPosition;
  Vec2 mLastSize;
};

}  // namespace pomble
