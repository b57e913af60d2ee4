#pragma once

#include "game/ui/PopupDialog.h"

namespace pomble {

class SUILoopScroll;

/// The whole ladder with its rewards, and where the player stands on it.
class DialogTierInfo : public PopupDialog {
 public:
  void UpdateInfo() override;
  void ShowInfo() override;

  /// Says how many matches the season reward needs.
  Ref<Node> rtCond;

 private:
  void Bind(Binder& bind) override;
  void ShowProgress(float progress);

  Ref<Text> txtDesc, txtTrophyValue, txtTierValue, txtRewardValue, txtCondValue;
  Ref<Image> imgTierIcon, imgGauge;
  Ref<SUILoopScroll> scrollRect;
  Ref<Node> rtGauge, rtProgress;
};

}  // namespace pomble
