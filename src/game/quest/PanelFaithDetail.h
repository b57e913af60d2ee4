/*
 * Declares the page for one statue, which keeps the data it shows and the part picked on it as two
 * optional values, so that "no data yet" and "nothing picked" are states of their own and need no
 * special marker value.
 */
#pragma once

#include <optional>

#include "engine/Prelude.h"
#include "game/quest/FaithViewData.h"

namespace pomble {

class AnimatedText;
class CameraShaker;
class FaithGroupUi;
class PanelFaith;
class QuestFaithBuyDialog;

/// The page of one statue, whose parts the player looks at and buys.
class PanelFaithDetail : public Component {
 public:
  /// With `resetPos` the page starts afresh, with nothing selected.
  void Set(const FaithViewData& data, bool resetPos);
  // Calling this while mData is empty throws std::bad_optional_access, so the page must have been
  // given its data first.
  const FaithViewData& data() const { return mData.value(); }

  Action<> onClickBackButton;
  Ref<FaithGroupUi> faithGroupUi;
  Ref<QuestFaithBuyDialog> buyDialog;

 private:
  void Bind(Binder& bind) override;
  void OnStart() override;
  void OnClickPart(FaithPart part);
  void SelectPart(FaithPart part);
  void Deselect();
  void ShowOwnedFigures();
  void SlideStatue(float x);
  void DismissHint();

  void OnClickBuyButton();
  void Buy(FaithPart part);
  void OnBought(FaithPart part);
  void ShowCompleteAnimation(FaithPart part);

  Ref<PanelFaith> faithPanel;
  Ref<Node> groupUiRoot, statueRoot;
  Ref<Text> titleText, bottomEffectText, popupEffectText, hintText;
  Ref<AnimatedText> progressText, amountSumText, amountDiffText, priceText;
  Ref<Particles> acquireParticle;
  Ref<CameraShaker> mShaker;

  std::optional<FaithViewData> mData;
  // Empty means that no part is selected; test it before reading it.
  std::optional<FaithPart> mSelectedPart;
  Tween mHintBlink;
  Tween mStatueSlide;
};

}  // namespace pomble
