/*
 * Turns a press, its moves and its release into calls on the handlers in the node tree. `Press`
 * picks the press and drag targets, each the nearest node at or above the touched one with an
 * active handler of that kind. They stay fixed while `Hold` starts and feeds the drag and
 * `Release` ends it and decides on the click.
 */
#include "engine/input/Gesture.h"

#include <algorithm>

namespace pomble {
namespace {

/// How far the pointer moves, in screen units, before a press becomes a drag.
constexpr float kDragThreshold = 10;

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Node& node) {
  std::vector<Ref<Component>> found;
  for (const auto& component : node.components()) {
    if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) found.emplace_back(*component);
  }
  return found;
}

template <class Handler>
Ref<Node> Nearest(Ref<Node> node) {
  while (node && HandlersOn<Handler>(*node).empty()) node = node->parent();
  return node;
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  for (const auto& component : HandlersOn<Handler>(*node)) {
    // The list was gathered before the first handler ran, so each Ref is tested again at its turn.
    if (component) CatchFaults(component.get(), [&] { (dynamic_cast<Handler&>(*component).*method)(event); });
  }
}

}  // namespace

void Gesture::Press(Vec2 position) {
  mEvent = {.position = position, .pressPosition = position, .pressed = Raycast(position)};
  mPressTarget = Nearest<PressHandler>(mEvent.pressed);
  mDragTarget = Nearest<DragHandler>(mEvent.pressed);
  mMayClick = true;
  Hover(mEvent.pressed);
  Send(mPressTarget, &PressHandler::OnPointerDown, mEvent);
}

void Gesture::Hold(Vec2 position) {
  mEvent.delta = position - std::exchange(mEvent.position, position);
  Hover(Raycast(position));
  if (mEvent.delta == Vec2{} || !mDragTarget) return;
  if (!mEvent.isDragging) {
    // Measured from the press, not from the last move, so slow moves add up: with steps of 3 units
    // in one direction the fourth, at 12, starts the drag.
    if (Distance(position, mEvent.pressPosition) < kDragThreshold) return;
    mEvent.isDragging = true;
    // Dragging rules out the click unless one node handles both.
    mMayClick = mDragTarget == mPressTarget;
    Send(mDragTarget, &DragHandler::OnBeginDrag, mEvent);
  }
  Send(mDragTarget, &DragHandler::OnDrag, mEvent);
}

void Gesture::Release(Vec2 position) {
  Hold(position);
  // Decided before `OnPointerUp` runs, so that nothing the handler changes can affect the click.
  const bool clicks = mMayClick && Nearest<PressHandler>(Raycast(position)) == mPressTarget;
  Send(mPressTarget, &PressHandler::OnPointerUp, mEvent);
  if (clicks) Send(mPressTarget, &PressHandler::OnPointerClick, mEvent);
  if (mEvent.isDragging) Send(mDragTarget, &DragHandler::OnEndDrag, mEvent);
  Hover(nullptr);
}

void Gesture::Hover(const Ref<Node>& touched) {
  std::vector<Ref<Node>> now;
  // Hovering covers the handlers further up as well, so moving between two children of a hovered
  // parent sends the parent neither exit nor enter.
  for (auto node = Nearest<HoverHandler>(touched); node; node = Nearest<HoverHandler>(node->parent())) {
    now.push_back(node);
  }
  const auto before = std::exchange(mHovered, now);
  for (const auto& node : before) {
    if (std::ranges::find(now, node) == now.end()) Send(node, &HoverHandler::OnPointerExit, mEvent);
  }
  for (const auto& node : now) {
    if (std::ranges::find(before, node) == before.end()) Send(node, &HoverHandler::OnPointerEnter, mEvent);
  }
}

}  // namespace pomble
