/*
 * Keeps the number of boxes to make at once, and the list that it is picked from. Count() is the
 * value to read, as it gives 1 while the feature is locked, whatever mCount holds. A pick is
 * stored and shown before OnChangeCount is called, so listeners already read the new number.
 */
#include "game/totem/smith/ItemTotemBoxCountButton.h"

#include "game/core/PrefsHelper.h"
#include "game/totem/Feedback.h"
#include "game/totem/smith/SmithJob.h"

namespace pomble {
namespace {

constexpr Vec2 kOpenSize{153.81f, 335.85f};
constexpr Vec2 kCloseSize{153.81f, 103.68f};
constexpr Vec2 kArrowScale{0.25f, 0.4f};
constexpr float kTweenDuration = 0.2f;

}  // namespace

POMBLE_COMPONENT(ItemTotemBoxCountButton);

void ItemTotemBoxCountButton::Bind(Binder& bind) {
  BIND(rtButtonBox, goLock, txtCount, txtUnlockLevel, rtArrow, rtSelect, goListBox, rtCountList, goCheckIconList);
  bind.Click("btnOnOff", {this, &ItemTotemBoxCountButton::OnClick_OnOff});
  for (int i = 0; i < std::ssize(rtCountList); ++i) {
    rtCountList[i]->Get<Button>()->onClick = Guarded([this, i] { OnClick_Count(i + 1); });
  }
}

void ItemTotemBoxCountButton::OnCreate() {
  // Overwrites a stored choice while locked. The clamp below then keeps a stored number within the
  // list: 7 with five rows becomes 5.
  if (SmithJob::isAdvancedLocked()) PrefsHelper::SetInt(PrefsType::TOTEMBOX_COUNT_SETTING, 1);
  mCount = Clamp(PrefsHelper::GetInt(PrefsType::TOTEMBOX_COUNT_SETTING, 1), 1, static_cast<int>(rtCountList.size()));
  txtUnlockLevel->SetText(Format("LV.{0}", SmithJob::kAdvancedLevel));
  ShowCount();
  rtSelect->SetAnchoredY(markerY());
}

int ItemTotemBoxCountButton::Count() const { return SmithJob::isAdvancedLocked() ? 1 : mCount; }

// Counts start at 1 and rows at 0, so x3 uses row 2.
float ItemTotemBoxCountButton::markerY() const { return rtCountList.at(Count() - 1)->anchoredPosition().y; }

void ItemTotemBoxCountButton::UpdateInfo() { goLock->SetActive(SmithJob::isAdvancedLocked()); }

void ItemTotemBoxCountButton::ShowCount() {
  txtCount->SetText(Format("x{0}", Count()));
  for (int i = 0; i < std::ssize(goCheckIconList); ++i) goCheckIconList[i]->SetActive(Count() == i + 1);
}

void ItemTotemBoxCountButton::OnClick_OnOff() {
  if (SmithJob::isAdvancedLocked()) return;
  Feedback::Sound(SFXType::Touch);
  SetOpen(!mIsOpen);
}

void ItemTotemBoxCountButton::SetOpen(bool isOpen) {
  if (std::exchange(mIsOpen, isOpen) == isOpen) return;
  // The list is active throughout both movements and is hidden only after closing. The callback
  // reads mIsOpen as it is by then, not as it was when the tween began.
  goListBox->SetActive(true);
  Tween::KillAll(rtButtonBox);
  Tween::SizeDelta(rtButtonBox, isOpen ? kOpenSize : kCloseSize, kTweenDuration)
      .SetEase(Ease::InOutSine)
      .OnComplete(Guarded([this] { goListBox->SetActive(mIsOpen); }));
  Tween::KillAll(rtArrow);
  Tween::Scale(rtArrow, kArrowScale * Vec2{isOpen ? -1.0f : 1.0f, 1}, kTweenDuration).SetEase(Ease::InOutSine);
}

void ItemTotemBoxCountButton::OnClick_Count(int num) {
  // Picking the current number again does nothing, which spares the recipe: ItemSmithTotemCreate
  // empties its sliders on OnChangeCount.
  if (!mIsOpen || num == Count()) return;
  mCount = num;
  PrefsHelper::SetInt(PrefsType::TOTEMBOX_COUNT_SETTING, num);
  ShowCount();
  Tween::AnchorPosY(rtSelect, markerY(), 0.1f).SetEase(Ease::InOutCubic);
  OnChangeCount();
}

}  // namespace pomble
