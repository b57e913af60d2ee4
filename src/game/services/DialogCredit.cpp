/*
 * Fades the credits in, rolls them to the end and fades them out on the back button. Both
 * directions go through AppearEffect, which lets only one routine run at a time.
 */
#include "game/services/DialogCredit.h"

#include <algorithm>

#include "game/core/SoundManager.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/ui/ModuleBlurPanel.h"

namespace pomble {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kBackButtonDownY = -80;
constexpr float kBackButtonUpY = 60;
/// Of the whole length, each second.
constexpr float kRollSpeed = 0.015f;

}  // namespace

POMBLE_COMPONENT(DialogCredit);

void DialogCredit::Bind(Binder& bind) {
  bind.Self(canvasGroup);
  BIND(scrollRect);
  rtBtnBack = bind.Click("btnBack", {this, &DialogCredit::BackPress});
}

void DialogCredit::ShowInfo() {
  SceneLobby::instance->panelBlur->SetBlurPanel(true).SetDefault();
  PanelStatus::instance->MakeRoom();
}

void DialogCredit::BackPress() {
  AppearEffect(false);
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
}

// The old routine and its tweens must end first, or the roll and a half-done fade would work
// against the new one.
void DialogCredit::AppearEffect(bool isShow) {
  mShowEffect.Stop();
  Tween::KillAll(rtBtnBack->node());
  Tween::KillAll(canvasGroup);
  mShowEffect = StartRoutine(isShow ? CoShow() : CoHide());
}

Routine DialogCredit::CoShow() {
  canvasGroup->alpha = 0;
  Tween::Fade(canvasGroup, 1, kFadeSeconds);
  rtBtnBack->node().SetAnchoredY(kBackButtonDownY);
  Tween::AnchorPosY(rtBtnBack, kBackButtonUpY, kFadeSeconds).SetEase(Ease::OutSine);
  // The layout is brought up to date before the jump to 1, which is the top.
  RebuildLayout(scrollRect);
  scrollRect->SetNormalizedY(1);
  co_await Seconds(1);

  // From 1 to 0 at 0.015 a second takes about 67 seconds, however long the text is. The position
  // is read anew each frame, so the roll goes on from wherever the player has dragged it.
  while (scrollRect->normalizedPosition().y > 0) {
    scrollRect->SetNormalizedY(std::max(0.0f, scrollRect->normalizedPosition().y - Time::delta() * kRollSpeed));
    co_await NextFrame();
  }
}

Routine DialogCredit::CoHide() {
  Tween::AnchorPosY(rtBtnBack, kBackButtonDownY, kFadeSeconds).SetEase(Ease::OutSine);
  Tween::Fade(canvasGroup, 0, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  Hide();
}

}  // namespace pomble
