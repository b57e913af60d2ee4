/*
 * Moves a carried thing after the pointer and reports its drop. PickUp readies the areas, Update
 * closes in on the finger, and Hide, LetGo or the return from a pause ends the drag.
 */
#include "game/totem/DragCursor.h"

namespace pomble {
namespace {

constexpr float kStartScale = 0.75f;
constexpr float kCatchUpPerSecond = 2.5f;

}  // namespace

void DragCursor::PickUp(Vec2 position) {
  SetActive(true);
  for (const auto& area : areaList) area->InitArea(true);
  node().SetPosition(position);
  node().SetScale(kStartScale);
  mMoveAlpha = 0;
}

void DragCursor::Hide() {
  if (!isShow()) return;
  // Comes first, so a Hide called from within OnDrop returns at once.
  SetActive(false);
  std::vector<int> focused;
  for (int i = 0; i < std::ssize(areaList); ++i) {
    // Read before InitArea, which clears the focus.
    if (areaList[i]->isFocus()) focused.push_back(i);
    areaList[i]->InitArea(false);
  }
  OnDrop(focused);
}

void DragCursor::LetGo() {
  // With every focus cleared, Hide reports an empty list.
  for (const auto& area : areaList) area->InitArea(false);
  Hide();
}

void DragCursor::Update() {
  const Vec2 target = ScreenToLocal(*node().parent(), Input::pointer());
  node().SetLocalPosition(Lerp(node().localPosition(), target, mMoveAlpha));
  node().SetScale(Lerp(node().scale().x, 1.0f, mMoveAlpha));
  mMoveAlpha += kCatchUpPerSecond * Time::delta();
}

void DragCursor::OnAppPause(bool paused) {
  if (!paused) Hide();
}

}  // namespace pomble
