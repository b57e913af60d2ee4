/*
 * Animates a list in two ways: the bars and the frame slide by position, while the list rolls by
 * the frame's lower anchor. rest() records the layout's places once, and the animations return to
 * them. mRoll and mFold hold what is running, so that a new roll or fold can stop the old one.
 */
#include "game/collection/CollectionPanelAnimator.h"

#include "game/core/SoundManager.h"

namespace pomble {
namespace {

constexpr float kAppearTime = 0.55f;
// 0.55 - 0.2 = 0.35 seconds, so the list is unrolled before the slide ends.
constexpr float kUnrollTime = kAppearTime - 0.2f;
constexpr float kFoldTime = 0.2f;
constexpr float kBarTravel = 300;
constexpr float kListTravel = 500;

void SlideIn(const Ref<Node>& piece, float restY, float travel) {
  Tween::KillAll(piece);
  piece->SetAnchoredY(restY + travel);
  Tween::AnchorPosY(piece, restY, kAppearTime).SetEase(Ease::OutBack);
}

}  // namespace

POMBLE_COMPONENT(CollectionPanelAnimator);

void CollectionPanelAnimator::Bind(Binder& bind) {
  BIND(rtTopBar, rtBottomBar, rtListFrame, scrollBarGroups);
  BIND_ATTRS(mFoldedAnchor);
}

const CollectionPanelAnimator::Rest& CollectionPanelAnimator::rest() {
  if (!mRest) {
    // Must run before the first movement, or a displaced position would be kept as the resting
    // one.
    mRest = {rtTopBar->anchoredPosition().y, rtBottomBar->anchoredPosition().y, rtListFrame->anchoredPosition().y,
             rtListFrame->anchorMin().y};
  }
  return *mRest;
}

/// A dialog that opens above ends a fold half done, and the list must not be found rolled up afterwards.
void CollectionPanelAnimator::OnDisable() {
  // Without recorded places nothing has been moved yet, so there is nothing to put back.
  if (!mRest) return;
  mRoll.Kill();
  SetListAnchor(mRest->listAnchor);
  FadeScrollBars(1);
}

void CollectionPanelAnimator::ShowAppearAnimation() {
  // A fold left running would start its own rolls and cut off the one below.
  mFold.Stop();
  FadeScrollBars(0);
  SlideIn(rtBottomBar, rest().bottomY, -kBarTravel);
  SlideIn(rtTopBar, rest().topY, kBarTravel);
  SlideIn(rtListFrame, rest().listY, kListTravel);
  SetListAnchor(mFoldedAnchor);
  Roll(rest().listAnchor, kUnrollTime).OnComplete(Guarded([this] { FadeScrollBars(1); }));
}

void CollectionPanelAnimator::ShowFoldAndUnfoldAnimation(Action<> onFolded) {
  mFold.Stop();
  mFold = StartRoutine(CoFold(std::move(onFolded)));
}

Routine CollectionPanelAnimator::CoFold(Action<> onFolded) {
  const float unfolded = rest().listAnchor;
  FadeScrollBars(0);
  co_await Roll(mFoldedAnchor, kFoldTime);
  onFolded();
  co_await Roll(unfolded, kFoldTime);
  FadeScrollBars(1);
}

void CollectionPanelAnimator::SetListAnchor(float y) {
  rtListFrame->SetAnchors({rtListFrame->anchorMin().x, y}, rtListFrame->anchorMax());
}

Tween CollectionPanelAnimator::Roll(float anchor, float seconds) {
  if (node().isActive()) SoundManager::instance()->PlaySFX(SFXType::Paper);
  // The next roll starts from the anchor's present height, so taking over midway causes no jump.
  mRoll.Kill();
  mRoll = Tween::Value(this, rtListFrame->anchorMin().y, anchor, seconds, [this](float y) { SetListAnchor(y); });
  return mRoll.SetEase(Ease::InOutCubic);
}

void CollectionPanelAnimator::FadeScrollBars(float alpha) {
  for (const auto& group : scrollBarGroups) {
    // An older fade would go on pulling at the same alpha.
    Tween::KillAll(group);
    Tween::Fade(group, alpha, 0.25f);
  }
}

}  // namespace pomble
