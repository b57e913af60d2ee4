#pragma once

#include <vector>

#include "game/ui/PopupDialog.h"

namespace pomble {

/// The steps of the review dialog; the setting REVIEW holds one too.
enum class ReviewState { Start, Good, Bad, ReviewThx, FeedThx, Later, End };

/// Asks whether the player enjoys the game, and then for a review or for a mail to support.
class DialogReview : public PopupDialog {
 public:
  void UpdateInfo() override;
  void ShowInfo() override;
  void BackPress() override { OnClickLater(); }

  void OnClickYes();
  void OnClickNo();
  void OnClickLater();

 private:
  void Bind(Binder& bind) override;
  void SetStep(ReviewState state);
  void Dismiss();

  Ref<Text> txtTitle, txtDesc, txtBtnYes;
  Ref<Button> goBtnNo, goBtnLater;
  Ref<Image> imgPombleFace;
  Ref<Animator> animPomble;
  /// Glad, and sad.
  std::vector<Sprite> sprPombleFace;
  ReviewState mCurState = ReviewState::Start;
};

}  // namespace pomble
