#pragma once

#include "game/ui/SUIPanel.h"

namespace pomble {

/// Asks whether to play a stage's league match or its promotion match. It stays beneath the arena dialog.
class DialogSelectMode : public SUIPanel {
 public:
  void SetData(int areaID, int stageID);
  void OnClick_Normal() { Choose(false); }
  void OnClick_TierUp() { Choose(true); }

  void UpdateInfo() override;
  void ShowInfo() override;
  void HideInfo() override;
  void BackPress() override;

  Ref<Node> rtNormal, rtTierUp, rtBtnBack;

 private:
  void Bind(Binder& bind) override;
  void Choose(bool isTierUp);
  void Play(Routine effect);
  Routine CoAppear();
  Routine CoDisappear();

  Ref<CanvasGroup> mGroup;
  Ref<Image> imgIconNormal, imgIconTierUp;
  RoutineHandle mShowing;
};

}  // namespace pomble
