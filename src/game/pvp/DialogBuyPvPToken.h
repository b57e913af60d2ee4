#pragma once

#include "game/ui/PopupDialog.h"

namespace pomble {

/// Sells every missing token for gems. It closes by itself once they have all come back.
class DialogBuyPvPToken : public PopupDialog {
 public:
  void UpdateInfo() override { ShowInfo(); }
  void ShowInfo() override;

 private:
  void Bind(Binder& bind) override;
  Routine CoUpdateDesc();
  void OnClick_Yes();
  void OnFull();

  Ref<Text> txtDesc, txtToken, txtTokenTime;
  RoutineHandle mUpdateDesc;
};

}  // namespace pomble
