/*
 * Sorts out what a finger on an inventory cell means: a tap, a pick-up or a scroll. A press starts
 * a timer, and either the timer or a sideways pull leads to PickUp, which hands the totem to the
 * dialog's cursor. Until then drags go to the scroll, and OnPointerUp ends the gesture and reports
 * a tap to the dialog.
 */
#include "game/totem/deck/CellInvenTotem.h"

#include "game/state/UserTotemData.h"
#include "game/totem/Feedback.h"
#include "game/totem/TotemTile.h"
#include "game/totem/deck/DialogManageTotem.h"
#include "game/totem/deck/ItemTotemCursor.h"

namespace pomble {
namespace {

constexpr float kLongPressTime = 0.5f;
constexpr float kMaxDistance = 75;
constexpr float kTapDistance = 7;

}  // namespace

POMBLE_COMPONENT(CellInvenTotem);

void CellInvenTotem::Bind(Binder& bind) {
  BIND(tile, goNew, goCheck);
  bind.Self(canvasGroup);
}

DialogManageTotem& CellInvenTotem::dialog() const { return *node().GetInParent<DialogManageTotem>(); }

bool CellInvenTotem::isDragable() const {
  return mUserTotem->ID != 0 && dialog().manageMode() == TotemManageMode::Default;
}

void CellInvenTotem::DisplayItem(const Shared<UserTotemData>& row) {
  mUserTotem = row;
  tile->SetData(row);
  goNew->SetActive(row->IsNew > 0);
  goCheck->SetActive(dialog().selectTotemDataList().Contains(*row));
  // A press still being timed belongs to the row shown before, so its scaling is undone and its
  // timer stopped.
  if (mLongPress) node().SetScale(1);
  mLongPress.Stop();
}

void CellInvenTotem::OnPointerDown(const PointerEvent& event) {
  mLongPress.Stop();
  Tween::KillAll(node());
  node().SetScale(1);
  if (isDragable()) mLongPress = StartRoutine(CoLongPress(event));
}

Routine CellInvenTotem::CoLongPress(PointerEvent event) {
  for (float held = 0; held < kLongPressTime; held += Time::delta()) {
    // After 0.25 of the 0.5 seconds this is 0.5. OnDrag reads it too.
    timeAlpha = held / kLongPressTime;
    Feedback::Strain(node(), kPressedScale, timeAlpha);
    co_await NextFrame();
  }
  PickUp(event);
}

void CellInvenTotem::PickUp(const PointerEvent& event) {
  // After a sideways pull the timer may still be running, and would pick the totem up a second
  // time.
  mLongPress.Stop();
  mIsDrag = true;
  Feedback::Spring(node(), kPressedScale);
  StopScroll(event);
  dialog().itemTotemCursor->ShowPart(mUserTotem, TotemManageArea::Inven, canvasGroup);
}

void CellInvenTotem::OnBeginDrag(const PointerEvent& event) {
  touchPos = event.position;
  // A long press can pick the totem up before the finger moves, and the grid must then stay still.
  if (!mIsDrag) BeginScroll(event);
}

void CellInvenTotem::OnDrag(const PointerEvent& event) {
  if (mIsDrag) return;
  if (isDragable()) {
    const float pull = std::abs(event.position.x - touchPos.x) / kMaxDistance;
    if (pull > 1) return PickUp(event);
    // A pull of 45 gives 0.6, squared 0.36. With the long press half done, the cell goes 0.18 of
    // the way to its pressed scale.
    node().SetScale(Lerp(1.0f, kPressedScale, pull * pull * timeAlpha));
    // A finger that is plainly scrolling is not waiting for a long press.
    if (std::abs(event.position.y - touchPos.y) > kMaxDistance) mLongPress.Stop();
  }
  Scroll(event);
}

void CellInvenTotem::OnPointerUp(const PointerEvent& event) {
  mLongPress.Stop();
  // The drop refills the grid, after which this cell may show another totem.
  const auto totem = mUserTotem;
  // A blank record has nothing to mark as seen or to select.
  if (totem->ID == 0) return;
  totem->IsNew = 0;
  // The flag is cleared before Hide runs, so whatever Hide sets off finds the drag already over.
  if (std::exchange(mIsDrag, false)) dialog().itemTotemCursor->Hide();
  Feedback::Spring(node(), kPressedScale);
  if (Distance(event.position, event.pressPosition) < kTapDistance) dialog().OnClickInvenTotem(totem);
}

}  // namespace pomble
