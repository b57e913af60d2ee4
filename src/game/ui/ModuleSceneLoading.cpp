/*
 * Fades a black image in and out and runs a callback at the end of a fade. mIsShow changes as a
 * fade starts, so Show is accepted while the cover is still fading out.
 */
#include "game/ui/ModuleSceneLoading.h"

namespace pomble {

POMBLE_COMPONENT(ModuleSceneLoading);

void ModuleSceneLoading::Show(Action<> callback, float duration) {
  if (isShow()) return;
  ModuleSceneLoading& cover = *mInstance;
  cover.mIsShow = true;
  // Otherwise an old fade-out would go on to switch the cover off.
  cover.mFade.Kill();
  cover.imgBlack->SetAlpha(0);
  cover.SetActive(true);
  cover.mFade = Tween::Fade(cover.imgBlack, 1, duration).OnComplete(std::move(callback));
}

void ModuleSceneLoading::Hide(Action<> callback, float duration) {
  if (!isShow()) return;
  ModuleSceneLoading& cover = *mInstance;
  cover.mIsShow = false;
  cover.mFade = Tween::Fade(cover.imgBlack, 0, duration).OnComplete(cover.Guarded([&cover, callback] {
    cover.SetActive(false);
    callback();
  }));
}

}  // namespace pomble
