/*
 * Leads the player through a short branching dialog kept in one state variable. SetStep stores the
 * state and redraws texts, buttons, face and animation to match, and the click handlers read that
 * state to pick the next step. Yes to the first question leads to the review request and No to the
 * feedback request; accepting either shows a thank-you step and opens the store page or a support
 * mail. The handlers close the dialog through Dismiss, which also lifts the lobby's blur.
 */
#include "game/services/DialogReview.h"

#include "game/core/NameHash.h"
#include "game/core/PrefsHelper.h"
#include "game/core/SoundManager.h"
#include "game/lobby/SceneLobby.h"
#include "game/services/SupportMail.h"
#include "game/ui/ModuleBlurPanel.h"

namespace pomble {
namespace {

constexpr int kTextYes = 104;
constexpr int kTextTitle = 568;
constexpr int kTextEnjoying = 569;
constexpr int kTextAskReview = 571;
constexpr int kTextReviewThanks = 573;
constexpr int kTextReviewDone = 574;
constexpr int kTextTitleSad = 575;
constexpr int kTextAskFeedback = 576;
constexpr int kTextFeedbackThanks = 577;
constexpr int kTextFeedbackDone = 578;

struct Step {
  int title, desc, yes;
};

/// By ReviewState, up to FeedThx.
constexpr Step kSteps[]{{kTextTitle, kTextEnjoying, kTextYes},
                        {kTextTitle, kTextAskReview, kTextYes},
                        {kTextTitleSad, kTextAskFeedback, kTextYes},
                        {kTextTitle, kTextReviewThanks, kTextReviewDone},
                        {kTextTitle, kTextFeedbackThanks, kTextFeedbackDone}};

void PlayClick() { SoundManager::instance()->PlaySFX(SFXType::UIBtn); }

}  // namespace

POMBLE_COMPONENT(DialogReview);

void DialogReview::Bind(Binder& bind) {
  BIND(txtTitle, txtDesc, txtBtnYes, imgPombleFace, animPomble);
  BIND_ATTRS(sprPombleFace);
  bind.Click("goBtnYes", {this, &DialogReview::OnClickYes});
  goBtnNo = bind.Click("goBtnNo", {this, &DialogReview::OnClickNo});
  goBtnLater = bind.Click("goBtnLater", {this, &DialogReview::OnClickLater});
}

void DialogReview::UpdateInfo() {
  ShowInfo();
  SetStep(ReviewState::Start);
}

void DialogReview::ShowInfo() {
  SceneLobby::instance->panelBlur->SetBlurPanel(true).SetDefault().SetColor(kWhite);
  effect().Open();
}

// The state is used as an index into kSteps, so only Start to FeedThx may be passed: Later is 5
// and would read past the five rows. Bad, for example, is 2 and picks the sad title.
void DialogReview::SetStep(ReviewState state) {
  using enum ReviewState;
  mCurState = state;
  const Step& step = kSteps[static_cast<int>(state)];
  ModuleText::Set(txtTitle, step.title);
  ModuleText::Set(txtDesc, step.desc);
  ModuleText::Set(txtBtnYes, step.yes);
  // Start offers Yes and No, Good and Bad offer all three buttons, and the thank-you steps leave
  // only Yes.
  goBtnLater->SetActive(state == Good || state == Bad);
  goBtnNo->SetActive(state != ReviewThx && state != FeedThx);
  imgPombleFace->sprite = sprPombleFace.at(state == Bad ? 1 : 0);
  animPomble->Play(state == Start ? NameHash::ANIM_CHAR_APPEAR : NameHash::ANIM_CHAR_RELEASE, 0);
}

void DialogReview::OnClickYes() {
  PlayClick();
  switch (mCurState) {
    case ReviewState::Start:
      return SetStep(ReviewState::Good);
    case ReviewState::Good:
      // The step changes first, so a further Yes falls to the default case and closes the dialog.
      SetStep(ReviewState::ReviewThx);
      return Infra::StorePage();
    case ReviewState::Bad:
      SetStep(ReviewState::FeedThx);
      return WriteToSupport();
    default:
      return Dismiss();
  }
}

void DialogReview::OnClickNo() {
  PlayClick();
  // No opens the feedback branch only at Start; after that it declines and closes without writing
  // REVIEW.
  mCurState == ReviewState::Start ? SetStep(ReviewState::Bad) : Dismiss();
}

void DialogReview::OnClickLater() {
  PlayClick();
  PrefsHelper::SetInt(PrefsType::REVIEW, static_cast<int>(ReviewState::Later));
  Dismiss();
}

void DialogReview::Dismiss() {
  animPomble->Play(NameHash::ANIM_CHAR_DISAPPEAR, 0);
  SceneLobby::instance->panelBlur->SetBlurPanel(false);
  Close();
}

}  // namespace pomble
