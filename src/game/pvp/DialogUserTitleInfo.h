#pragma once

#include "game/ui/PopupDialog.h"

namespace pomble {

class SUILoopScroll;

/// Lists every title, scrolled to the player's own.
class DialogUserTitleInfo : public PopupDialog {
 public:
  void UpdateInfo() override;
  void ShowInfo() override;

 private:
  void Bind(Binder& bind) override;

  Ref<SUILoopScroll> scrollRect;
};

}  // namespace pomble
