/*
 * Lets the player choose how many of one material to use, by moving a bar or holding an arrow. The
 * arrows only move the bar, so both ways end in OnChangedProgress, which stores the count and
 * tells the owner. The text is not redrawn there: that takes a call of UpdateInfo.
 */
#include "game/totem/smith/ItemMat.h"

#include "game/totem/Feedback.h"
#include "game/ui/SUIButton.h"
#include "game/ui/UIProgressBar.h"

namespace pomble {
namespace {

constexpr float kRepeatDelay = 0.3f;
constexpr float kRepeatInterval = 0.05f;
constexpr Color kArrowColor = Color::Rgb(0x434339);
constexpr Color kIdleArrowColor = Color::Rgb(0xa6a58c);
constexpr Color kIdleCountColor = Color::Rgb(0x6f6d58);

}  // namespace

POMBLE_COMPONENT(ItemMat);

void ItemMat::Bind(Binder& bind) {
  BIND(progress, txtCount, imgArrows);
  progress->onChange = {this, &ItemMat::OnChangedProgress};
  BindArrow(bind, "btnDown", -1);
  BindArrow(bind, "btnUp", 1);
}

void ItemMat::BindArrow(Binder& bind, std::string_view name, int step) {
  Ref<SUIButtonDownUp> arrow;
  bind.Field(name, arrow);
  arrow->onClickDown = Guarded([this, step] {
    Feedback::Sound(SFXType::Touch);
    mRepeat.Stop();
    mRepeat = StartRoutine(CoRepeat(step));
  });
  arrow->onClickUp = Guarded([this] { mRepeat.Stop(); });
}

void ItemMat::SetData(int maxCount, int multiply) {
  mMaxCount = maxCount;
  curCount = 0;
  UpdateInfo(multiply);
  progress->SetValue(0);
  Feedback::SetInk(txtCount, maxCount > 0 ? kWhite : kIdleCountColor);
  for (const auto& arrow : imgArrows) arrow->color = maxCount > 0 ? kArrowColor : kIdleArrowColor;
}

void ItemMat::UpdateInfo(int multiply) {
  progress->maxCount = mMaxCount;
  // With a multiplier of 3, a count of 2 out of 5 reads 6 / 15, while curCount stays 2.
  txtCount->SetText(Format("{0} / {1}", multiply * curCount, multiply * mMaxCount));
}

void ItemMat::OnChangedProgress(float val) {
  curCount = RoundToInt(val);
  OnChangeCallback(*this);
}

Routine ItemMat::CoRepeat(int step) {
  // The first step comes at once, the second after 0.3 seconds and the rest every 0.05, until the
  // arrow is released.
  for (float pause = kRepeatDelay;; pause = kRepeatInterval) {
    Step(step);
    co_await Seconds(pause);
  }
}

void ItemMat::Step(int step) {
  // Without any material there is nothing to step through, and the division below would be by
  // zero.
  if (mMaxCount <= 0) return;
  // The bar reports only changes, and may have been dragged past what fitted into the box: so it comes back first.
  for (const int count : {curCount, curCount + step}) {
    progress->SetValue(static_cast<float>(count) / static_cast<float>(mMaxCount));
  }
}

}  // namespace pomble
