#pragma once

#include "engine/Prelude.h"
#include "model/Enums.h"

namespace pomble {

/// One part of a statue: an Image and a Button on the same node. Attributes: `part`, `selectedSprite`,
/// `completeSprite`.
class FaithPartUi : public Component {
 public:
  enum class State { Normal, Selected, Complete };

  FaithPart part() const { return mPart; }
  void SetState(State state);
  void RevertToPrev() { SetState(mPrevState); }
  /// Engraves the part, with the back key off meanwhile. `onComplete` runs as the chisel strikes.
  void ShowCompleteAnimation(Action<> onComplete);

  Action<FaithPart> onClickCell;

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  void OnClick();
  /// These change the look alone, so the engraving leaves the state to go back to as it was.
  void SetToNormal();
  void SetToSelected();
  void SetToComplete();
  Routine CoEngrave(Action<> onComplete);
  void FinishCarving();

  FaithPart mPart = FaithPart::Head;
  Ref<Image> mImage;
  Sprite mSelectedSprite, mCompleteSprite;
  State mState = State::Normal;
  State mPrevState = State::Normal;
  Ref<Image> mOverlay;
  bool mIsBlockingBack = false;
};

}  // namespace pomble
