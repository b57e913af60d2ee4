/*
 * Declares the credits panel: UpdateInfo and BackPress start its two effects, and mShowEffect
 * holds the running one so that the next can stop it.
 */
#pragma once

#include "game/ui/SUIPanel.h"

namespace pomble {

/// The credits, which roll by themselves.
class DialogCredit : public SUIPanel {
 public:
  void UpdateInfo() override { AppearEffect(true); }
  void ShowInfo() override;
  void BackPress() override;

 private:
  void Bind(Binder& bind) override;
  void AppearEffect(bool isShow);
  Routine CoShow();
  Routine CoHide();

  Ref<Button> rtBtnBack;
  Ref<CanvasGroup> canvasGroup;
  Ref<ScrollView> scrollRect;
  RoutineHandle mShowEffect;
};

}  // namespace pomble
