#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The black fade around scene changes and other hard cuts.
class ModuleSceneLoading : public Component {
 public:
  void InitModule() { mInstance = this; }
  static bool isShow() { return mInstance && mInstance->mIsShow; }
  /// `callback` runs when the fade is complete. If the cover is in that state already, nothing happens and it never
  /// runs.
  static void Show(Action<> callback = nullptr, float duration = 0.5f);
  static void Hide(Action<> callback = nullptr, float duration = 0.5f);

 private:
  void Bind(Binder& bind) override { bind.Self(imgBlack); }

  static inline Ref<ModuleSceneLoading> mInstance;

  Ref<Image> imgBlack;
  Tween mFade;
  bool mIsShow = false;
};

}  // namespace pomble
