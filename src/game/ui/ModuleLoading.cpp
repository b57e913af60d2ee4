/*
 * Puts a touch-blocking cover over the game while a request is out. WhileBusyThen shows it and
 * returns a callback that hides it and passes the result on; WhileBusy builds on that and splits
 * the result into success and failure.
 */
#include "game/ui/ModuleLoading.h"

#include "game/core/ServerHooks.h"

namespace pomble {
namespace {

constexpr float kAppearDelay = 0.3f;

}  // namespace

POMBLE_COMPONENT(ModuleLoading);

void ModuleLoading::InitModule() {
  mInstance = this;
  canvasGroup->alpha = 0;
}

void ModuleLoading::Show(float duration) {
  if (!mInstance || isShow()) return;
  const auto group = mInstance->canvasGroup;
  mInstance->mIsShow = group->blocksTouches = true;
  group->SetActive(true);
  // A fade-out still running would switch the group off when it completes.
  Tween::KillAll(group);
  Tween::Fade(group, 1, duration).SetDelay(kAppearDelay);
}

void ModuleLoading::Hide(float duration) {
  if (!isShow()) return;
  const auto group = mInstance->canvasGroup;
  mInstance->mIsShow = group->blocksTouches = false;
  // After a reply within 0.3 seconds this drops the fade-in before it has begun.
  Tween::KillAll(group);
  Tween::Fade(group, 0, duration).OnComplete(Unowned([group] { group->SetActive(false); }));
}

Action<ServerState> WhileBusyThen(Action<ServerState> onReply) {
  ModuleLoading::Show();
  return Unowned([onReply = std::move(onReply)](ServerState state) {
    // Hidden first, because Show does nothing while the cover is up and onReply may start another
    // request.
    ModuleLoading::Hide();
    onReply(state);
  });
}

Action<ServerState> WhileBusy(Action<> onSuccess, Action<> onFailure) {
  return WhileBusyThen(Unowned([onSuccess, onFailure](ServerState state) {
    if (state == ServerState::Success) return onSuccess();
    ServerHooks::commonFail(state);
    onFailure();
  }));
}

}  // namespace pomble
