#pragma once

#include "game/ui/PopupDialog.h"

namespace pomble {

/// Asks before the game quits.
class DialogExit : public PopupDialog {
 public:
  void BackPress() override;

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override;

  bool mIsBlockingBack = false;
};

}  // namespace pomble
