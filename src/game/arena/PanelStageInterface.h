#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The frame around a fight: the arena's title, the reward preview, the round banner and the pause button.
class PanelStageInterface : public Component {
 public:
  /// Fills the panel from the current stage, once.
  void Init();

  void SetRound(int round);
  void StartRound();

  void ShowRewardGroup();
  void HideRewardGroup();
  void ShowBackButton();
  void HideBackButton();
  void HideAll();
  void ShowTitle(bool showWinCond);
  void HideTitle();
  void ShowPvPTitle(bool isWin);
  void HidePvPTitle();
  /// Rain clouds over the title, for a lost promotion match.
  void ShowFailEffect();

 private:
  void Bind(Binder& bind) override;
  void OnStart() override { Init(); }
  void FillRewards();
  void SlideIn(const Ref<Node>& group, float y) const;
  void SlideOut(const Ref<Node>& group, float y) const;
  Routine CoRoundBanner();

  Ref<Node> rtRewardGroup, rtBtnBack, rtRoundGroup, rtLeagueTitleGroup, rtFailEffect, rtPvPtitleGroup;
  Ref<Node> goWinCond, goPvPFailEffect, goPVPLight, goRewardGem;
  Ref<Text> txtTitle, txtRewardFollower, txtRewardMat, txtRoundGroup, txtWinCondValue, txtRewardGem;
  Ref<Image> imgRewardIcon, imgRewardGem, imgTierIcon, imgArea;
  RoutineHandle mRoundBanner;
  bool mInit = false;
  float mDuration = 0.4f;
};

}  // namespace pomble
