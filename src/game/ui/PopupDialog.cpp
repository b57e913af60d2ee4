/*
 * Closes only a shown dialog, and hides it once PopupEffect has finished.
 */
#include "game/ui/PopupDialog.h"

namespace pomble {

void PopupDialog::Close(Action<> then) {
  if (!isShow() || effect().isClosing()) return;
  effect().Close(Guarded([this, then = std::move(then)] {
    Hide();
    OnClosed();
    then();
  }));
}

}  // namespace pomble
