/*
 * Slides the sheet in for a totem and out for null, and springs it when a totem is shown while it
 * is already in.
 */
#include "game/totem/smith/ItemTotemMergeStatus.h"

#include "game/totem/Feedback.h"
#include "game/totem/TotemDetails.h"

namespace pomble {
namespace {

constexpr float kHiddenX = -900;
constexpr float kShownX = -333;
constexpr float kSlideTime = 0.45f;

}  // namespace

POMBLE_COMPONENT(ItemTotemMergeStatus);

void ItemTotemMergeStatus::Bind(Binder& bind) { BIND(details, rtPivot); }

void ItemTotemMergeStatus::ShowPartInfo(const Shared<UserTotemData>& totem) {
  // Tested before AppearEffect changes mIsAppear, so that the first totem only slides in.
  if (totem && mIsAppear) Feedback::Spring(rtPivot, {0.85f, 1.15f});
  AppearEffect(static_cast<bool>(totem));
  // With null the old details stay, so the sheet does not go blank while it slides away.
  if (totem) details->SetData(totem);
}

void ItemTotemMergeStatus::AppearEffect(bool isShow) {
  if (std::exchange(mIsAppear, isShow) == isShow) return;
  Tween::KillAll(node());
  if (isShow) {
    SetActive(true);
    node().SetAnchoredPosition({kHiddenX, 0});
    Tween::AnchorPosX(node(), kShownX, kSlideTime).SetEase(Ease::OutBack);
  } else {
    Tween::AnchorPosX(node(), kHiddenX, kSlideTime / 2).SetEase(Ease::InCubic).OnComplete(Guarded([this] {
      SetActive(false);
    }));
  }
}

}  // namespace pomble
