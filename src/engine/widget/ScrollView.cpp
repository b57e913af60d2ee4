/*
 * Scrolls content inside a view by drag, wheel or code. The anchored position is the shared state:
 * Limits gives its allowed range and Overpull how far a position lies outside it. While dragging,
 * LateUpdate measures the velocity; after release, Coast uses it up and brings overpulled content
 * back.
 */
#include "engine/widget/ScrollView.h"

#include "engine/layout/Binder.h"
#include "engine/scene/Time.h"

namespace pomble {
namespace {

/// The share of its speed that coasting content keeps each frame.
constexpr float kGlide = 0.967f;
constexpr float kBrake = 0.7f;
/// The share of an overpull that springs back each frame.
constexpr float kSpring = 0.2f;
// At or below this speed coasting stops dead.
constexpr float kRestingSpeed = 4;
constexpr float kRestingOverpull = 0.3f;
/// How much of the newest movement counts towards the speed of a fling.
constexpr float kFlingWeight = 0.35f;
constexpr float kWheelStep = 90;

/// Follows the finger less and less, never further than the view is long.
float Stretch(float overpull, float viewLength) {
  if (viewLength <= 0) return 0;
  // In a view 550 long, an overpull of 100 gives (1 - 1 / 1.1) * 550, so the content moves 50.
  return (1 - 1 / (std::abs(overpull) * 0.55f / viewLength + 1)) * viewLength * Sign(overpull);
}

}  // namespace

POMBLE_COMPONENT(ScrollView);

void ScrollView::Bind(Binder& bind) {
  bind.Field("content", mContent);
  BIND_ATTRS(horizontal, vertical, inertia, elastic);
}

void ScrollView::OnDisable() {
  mIsDragging = false;
  StopMovement();
}

Rect ScrollView::Limits() const {
  const Rect view = node().rect();
  const Vec2 size = mContent->size() * mContent->scale();
  // Where the pivot lies when the content's lower left corner is on the view's.
  const Vec2 lowerLeft = view.min + size * mContent->pivot();
  // The content may lie deeper than directly below the view.
  Vec2 anchor = mContent->localPosition() - mContent->anchoredPosition();
  for (auto at = mContent->parent(); at != &node(); at = at->parent()) anchor += at->localPosition();

  const Vec2 room = view.size() - size;
  // Content smaller than the view has a single resting place, its spare room split by the pivot:
  // with pivot 1 it sits at the top or right.
  const Vec2 rest = lowerLeft - anchor + Vec2{std::max(room.x, 0.0f), std::max(room.y, 0.0f)} * mContent->pivot();
  // Content 300 high in a view of 100 has room -200, so it may range from rest.y - 200 to rest.y.
  return {rest + Vec2{std::min(room.x, 0.0f), std::min(room.y, 0.0f)}, rest};
}

Vec2 ScrollView::Overpull(Vec2 position) const {
  const Rect limits = Limits();
  const Vec2 inside{Clamp(position.x, limits.min.x, limits.max.x), Clamp(position.y, limits.min.y, limits.max.y)};
  return OnAxes(position - inside);
}

Vec2 ScrollView::normalizedPosition() const {
  const Rect limits = Limits();
  const Vec2 hidden = limits.max - mContent->anchoredPosition();
  const Vec2 range = limits.size();
  // With nothing to scroll this reports the left edge, 0, and the top, 1.
  return {range.x > 0 ? hidden.x / range.x : 0, range.y > 0 ? hidden.y / range.y : 1};
}

void ScrollView::SetNormalizedX(float x) {
  // Limits of -200 to 0 and x = 0.25 give -50.
  mContent->SetAnchoredX(LerpUnclamped(Limits().max.x, Limits().min.x, x));
  velocity.x = 0;
}

void ScrollView::SetNormalizedY(float y) {
  mContent->SetAnchoredY(LerpUnclamped(Limits().max.y, Limits().min.y, y));
  velocity.y = 0;
}

void ScrollView::ScrollByWheel(Vec2 notches) {
  // Without vertical scrolling, the upright wheel moves the content sideways.
  const Vec2 step{vertical ? -notches.x : notches.y - notches.x, -notches.y};
  const Vec2 position = mContent->anchoredPosition() + OnAxes(step) * kWheelStep;
  // Taking off the overpull stops the wheel at the edge, with no spring back.
  mContent->SetAnchoredPosition(position - Overpull(position));
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!isActiveAndEnabled()) return;
  mIsDragging = true;
  // Measured in the view's space, because the content itself moves with the finger.
  mDragPointer = ScreenToLocal(node(), event.position);
  mDragContent = mContent->anchoredPosition();
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!mIsDragging) return;
  // Counted from where the drag began, so the stretch does not build up from event to event.
  const Vec2 position = mDragContent + OnAxes(ScreenToLocal(node(), event.position) - mDragPointer);
  const Vec2 over = Overpull(position);
  const Vec2 give = elastic ? Vec2{Stretch(over.x, node().size().x), Stretch(over.y, node().size().y)} : Vec2{};
  mContent->SetAnchoredPosition(position - over + give);
}

void ScrollView::OnEndDrag(const PointerEvent&) { mIsDragging = false; }

void ScrollView::Coast() {
  Vec2 position = mContent->anchoredPosition();
  velocity = inertia && velocity.length() > kRestingSpeed ? OnAxes(velocity) : Vec2{};
  position += velocity * Time::unscaledDelta();
  const Vec2 over = Overpull(position);
  // Inside the limits it glides; beyond them elastic content brakes harder and rigid content
  // stops.
  velocity *= over == Vec2{} ? kGlide : elastic ? kBrake : 0;
  // An overpull of 10 shrinks by 2 this frame; one of 0.3 or less is removed whole, so the content
  // comes to rest exactly on its limit.
  position -= elastic && over.length() > kRestingOverpull ? over * kSpring : over;
  mContent->SetAnchoredPosition(position);
}

void ScrollView::LateUpdate() {
  if (mIsDragging) {
    // Blending lets the speed fade while the finger holds still: 100 falls to 65, then to about
    // 42.
    velocity = Lerp(velocity, (mContent->anchoredPosition() - mLastPosition) / Time::unscaledDelta(), kFlingWeight);
  } else {
    Coast();
  }
  // The size counts too, since the normalized position depends on it.
  if (mContent->anchoredPosition() == mLastPosition && mContent->size() == mLastSize) return;
  mLastPosition = mContent->anchoredPosition();
  mLastSize = mContent->size();
  onValueChanged(normalizedPosition());
}

}  // namespace pomble
