/*
 * Moves between four pages that share one screen position, with a tween and a passing blur. Move
 * picks the direction and starts CoSlide, which holds mMoveNow for the length of the slide. A
 * request that comes in meanwhile is parked in mPendingIndex, where a later one overwrites it, and
 * CoSlide hands it back to Move at the end.
 */
#include "game/quest/QuestCanvasSwitcher.h"

#include "game/quest/QuestTapButtonPanel.h"
#include "game/ui/ModuleBlurPanel.h"

namespace pomble {
namespace {

constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};

constexpr Vec2 kPageGap{500, 400};
constexpr float kSlideTime = 0.8f;
constexpr float kBlurSize = 5;

void Blend(ModuleBlurPanel& blur, bool isBlur, Vec2 size) {
  blur.SetBlurPanel(isBlur).SetDefault().SetDuration(kSlideTime / 2).SetColor(kWhite);
  blur.SetSizeX(std::abs(size.x)).SetSizeY(std::abs(size.y));
}

}  // namespace

POMBLE_COMPONENT(QuestCanvasSwitcher);

void QuestCanvasSwitcher::Bind(Binder& bind) {
  BIND(buttonPanel, blurPanel);
  bind.Field("questPanel", mPages[kQuest]);
  bind.Field("achievementPanel", mPages[kAchievement]);
  bind.Field("faithPanel", mPages[kFaith]);
  bind.Field("faithDetailPanel", mPages[kFaithDetail]);
}

void QuestCanvasSwitcher::OnStart() {
  for (int i = 0; i < std::ssize(mPages); ++i) mPages[i]->SetActive(i == kQuest);
  buttonPanel->SetActive(true);
}

void QuestCanvasSwitcher::Move(int index) {
  if (mMoveNow) {
    mPendingIndex = index;
    return;
  }
  if (index == mCurrPanelIndex) return;

  // A higher index comes in from the right and a lower one from the left. The detail page is the
  // exception: it enters from above, and leaving it brings the next page up from below.
  Vec2 direction = mCurrPanelIndex < index ? kRight : kLeft;
  if (index == kFaithDetail) {
    direction = kUp;
    buttonPanel->Hide();
  } else if (mCurrPanelIndex == kFaithDetail) {
    direction = kDown;
    buttonPanel->Show();
  }
  const int previous = std::exchange(mCurrPanelIndex, index);
  StartRoutine(CoSlide(mPages[previous], mPages.at(index), direction));
}

Routine QuestCanvasSwitcher::CoSlide(Ref<Node> source, Ref<Node> target, Vec2 direction) {
  mMoveNow = true;
  buttonPanel->buttonEnabled = false;
  target->SetActive(true);
  Blend(*blurPanel, true, direction * kBlurSize);

  const Vec2 home = node().anchoredPosition();
  // The product is taken per axis. For a node of 1920 by 1080, kRight gives (2420, 0) and kUp
  // gives (0, 1480), so the gap counts only along the slide.
  const Vec2 distance = direction * (node().size() + kPageGap);
  source->SetAnchoredPosition(home);
  target->SetAnchoredPosition(home + distance);
  Tween::AnchorPos(source, home - distance, kSlideTime).SetEase(Ease::InOutCubic);
  const Tween arrival = Tween::AnchorPos(target, home, kSlideTime).SetEase(Ease::InOutCubic);

  co_await Seconds(kSlideTime / 2);
  Blend(*blurPanel, false, {kBlurSize, 1});
  co_await arrival;
  source->SetActive(false);
  buttonPanel->buttonEnabled = true;
  mMoveNow = false;
  // This must follow the clearing of mMoveNow, or Move would just park the request again. The
  // exchange empties the slot first, so the request runs once.
  if (const auto next = std::exchange(mPendingIndex, std::nullopt)) Move(*next);
}

}  // namespace pomble
