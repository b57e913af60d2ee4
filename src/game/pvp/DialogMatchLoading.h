#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// Covers the scene, and holds off the back key, while the server looks for an opponent.
class DialogMatchLoading : public Component {
 public:
  void ShowLoading();
  void HideLoading();

 private:
  void Bind(Binder& bind) override { bind.Self(canvasGroup); }

  Ref<CanvasGroup> canvasGroup;
  /// A tutorial may have blocked the back key already.
  bool mWasBackIgnored = false;
};

}  // namespace pomble
