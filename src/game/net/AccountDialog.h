#pragma once

#include "game/ui/PopupDialog.h"

namespace pomble {

/// What the two account dialogs share: the back key waits until the box has finished moving.
class AccountDialog : public PopupDialog {
 public:
  void UpdateInfo() override { appearEffect = effect().Open(); }
  void BackPress() override {
    if (!appearEffect) Close();
  }

 private:
  RoutineHandle appearEffect;
};

}  // namespace pomble
