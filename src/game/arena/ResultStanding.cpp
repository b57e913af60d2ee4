/*
 * Animates a rank badge, a bar and a running total from their state before a battle to the one
 * after. Show must come first, as it stores the change that the rest works from. Advance is then
 * called once a frame while isMoving holds, and Settle writes the exact end values. mAlpha counts
 * in ranks from the previous one, so 1.3 means one rank gained and 30% of the next.
 */
#include "game/arena/ResultStanding.h"

#include "game/arena/HudMotion.h"
#include "game/core/ResourceCommon.h"

namespace pomble {
namespace {

/// Ranks a second.
constexpr float kBarSpeed = 0.5f;

}  // namespace

POMBLE_COMPONENT(ResultStanding);

void ResultStanding::Bind(Binder& bind) {
  BIND(rtBadge, txtTotal, txtProgress, imgProgress, levelupEffect);
  BIND_ATTRS(mBadgeScale);
  bind.Optional("imgTierIcon", imgTierIcon);
  if (!imgTierIcon) BIND(txtPlayerLevel);
}

void ResultStanding::Show(const StandingChange& change) {
  mChange = change;
  mAlpha = change.alpha;
  SetActive(true);
  rtBadge->SetScale(mBadgeScale);
  ShowRank(change.prevRank);
  ShowBar(mAlpha);
  txtTotal->SetText(Format("{0:D}", change.prevTotal));
}

void ResultStanding::Advance() {
  const float step = Time::delta() * kBarSpeed;
  // Goes at most one step towards the target from either side and lands on it exactly, which
  // isMoving needs for its comparison.
  mAlpha = Clamp(mChange.targetAlpha, mAlpha - step, mAlpha + step);
  const auto share = [this] { return mAlpha - (mShownRank - mChange.prevRank); };
  // From rank 4, an alpha of 1.05 gives a share of 1.05, so the badge rises to 5 and the share,
  // worked out again, is 0.05.
  if (share() > 1 && mShownRank < mChange.curRank) Rise(mShownRank + 1);
  ShowBar(share());
  const float done = InverseLerp(mChange.alpha, mChange.targetAlpha, mAlpha);
  // Interpolated in double, since a float cannot hold every whole number above 16,777,216.
  txtTotal->SetText(Format("{0:F0}", Lerp<double>(mChange.prevTotal, mChange.curTotal, done)));
}

void ResultStanding::Settle() {
  mAlpha = mChange.targetAlpha;
  txtTotal->SetText(Format("{0:D}", mChange.curTotal));
  ShowBar(mChange.isAtTop ? 1 : std::fmod(mAlpha, 1.0f));
  // Must follow ShowBar, which writes a percentage into the same text.
  if (mChange.isAtTop) txtProgress->SetText("MAX");
  // An alpha that stops at exactly 1 does not trigger the rise in Advance, so it is made up for
  // here.
  if (mShownRank == mChange.curRank) return;
  if (!levelupEffect->node().activeSelf()) PlaySound(SFXType::GetRewardT);
  Rise(mChange.curRank);
}

void ResultStanding::ShowBar(float share) {
  imgProgress->fillAmount = Clamp01(share);
  txtProgress->SetText(Format("{0:F0}%", imgProgress->fillAmount * 100));
}

void ResultStanding::ShowRank(int rank) {
  mShownRank = rank;
  if (imgTierIcon) {
    imgTierIcon->sprite = ResourceCommon::GetPvPTierIconImage(rank);
  } else {
    txtPlayerLevel->SetText(Format("{0}", rank));
  }
}

void ResultStanding::Rise(int rank) {
  ShowRank(rank);
  Spring(rtBadge, 0.5f, mBadgeScale);
  levelupEffect->SetActive(true);
  levelupEffect->Play();
}

}  // namespace pomble
