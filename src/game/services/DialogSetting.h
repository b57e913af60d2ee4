#pragma once

#include "game/ui/SUIPanel.h"

namespace pomble {

class UIProgressBar;

/// The settings page: volumes, language, and the ways to the game service, the account and the makers.
class DialogSetting : public SUIPanel {
 public:
  void UpdateInfo() override;
  void ShowInfo() override;
  void HideInfo() override;
  /// Stores the volumes.
  void BackPress() override;

 private:
  void Bind(Binder& bind) override;
  void LowerBackButton();
  void OnClickLanguage();

  Ref<CanvasGroup> canvasGroup, languageGroup;
  Ref<Button> rtBtnBack;
  Ref<UIProgressBar> progressBgm, progressSfx;
  Ref<Image> imgLanguageBtn;
  Ref<Node> goAccountLinkReddot, goCoupon, goMoreGame;
  bool mIsShowLanguageMenu = false;
};

}  // namespace pomble
