#pragma once

#include "game/ui/PopupEffect.h"
#include "game/ui/SUIPanel.h"

namespace pomble {

/// The usual dialog: it pops up when shown, and shrinks away on the back key or its close button. Its node needs
/// `with="PopupEffect"`, whose attributes say how.
class PopupDialog : public SUIPanel {
 public:
  /// Plays the opening; an override fills the dialog and calls this too.
  void UpdateInfo() override { effect().Open(); }
  void BackPress() override { Close(); }
  /// Plays the closing, hides the dialog, and then runs OnClosed and `then`. Does nothing while it is closing already.
  void Close(Action<> then = nullptr);

 protected:
  PopupEffect& effect() const { return *node().Get<PopupEffect>(); }
  virtual void OnClosed() {}
};

}  // namespace pomble
