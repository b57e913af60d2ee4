#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// Brings in a list between two bars, and rolls it up and down like a blind while its rows are changed. It moves the
/// descendants "rtTopBar", "rtBottomBar" and "rtListFrame", which rest where the layout has them, and fades every
/// "scrollBarGroups". The frame must be stretched between its upper and lower anchors.
///
/// Attribute: `foldedAnchor`, the height of the frame's lower anchor when it is rolled up (0.65).
class CollectionPanelAnimator : public Component {
 public:
  void ShowAppearAnimation();
  /// Replaces a running fold, whose `onFolded` then never runs if it has not yet.
  void ShowFoldAndUnfoldAnimation(Action<> onFolded);

 private:
  struct Rest {
    float topY, bottomY, listY, listAnchor;
  };

  void Bind(Binder& bind) override;
  void OnDisable() override;
  const Rest& rest();
  Routine CoFold(Action<> onFolded);
  void SetListAnchor(float y);
  Tween Roll(float anchor, float seconds);
  void FadeScrollBars(float alpha);

  Ref<Node> rtTopBar, rtBottomBar, rtListFrame;
  std::vector<Ref<CanvasGroup>> scrollBarGroups;
  float mFoldedAnchor = 0.65f;
  std::optional<Rest> mRest;
  Tween mRoll;
  RoutineHandle mFold;
};

}  // namespace pomble
