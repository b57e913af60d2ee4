#pragma once

#include "game/ui/SUIPanel.h"
#include "model/Enums.h"

namespace pomble {

class SUILoopScroll;
class SUITab;

/// The winners of past seasons, in the world or in the player's country. They came with the check for a season reward.
class DialogHallOfFame : public SUIPanel {
 public:
  void UpdateInfo() override;
  void ShowInfo() override;
  void HideInfo() override { canvasGroup->alpha = 0; }
  void BackPress() override { AppearEffect(false); }

 private:
  void Bind(Binder& bind) override;
  void OnClickTab(Country scope);
  void ShowList();
  void AppearEffect(bool isShow);
  Routine CoAppear();
  Routine CoDisappear();

  Ref<SUILoopScroll> scrollRect;
  Ref<SUITab> tabGlobal, tabLocal;
  Ref<Node> rtBtnBack, rtBody, rtRibbonGroup, goEmpty;
  Ref<CanvasGroup> canvasGroup;
  Country mCurrentCountry = Country::None;
  RoutineHandle mShowEffect;
};

}  // namespace pomble
