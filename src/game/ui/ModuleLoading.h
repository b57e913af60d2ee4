#pragma once

#include "engine/Prelude.h"
#include "model/protocol/ServerState.h"

namespace pomble {

/// The cover while the game waits for the server. It blocks touches at once but appears only after a moment, so a
/// quick reply never shows it.
class ModuleLoading : public Component {
 public:
  void InitModule();
  static bool isShow() { return mInstance && mInstance->mIsShow; }
  static void Show(float duration = 0.2f);
  static void Hide(float duration = 0.15f);

 private:
  void Bind(Binder& bind) override { bind.Self(canvasGroup); }

  static inline Ref<ModuleLoading> mInstance;

  Ref<CanvasGroup> canvasGroup;
  bool mIsShow = false;
};

/// Shows the busy cover and answers a request's callback, which lifts the cover whatever became of the caller. On
/// success it runs `onSuccess`; otherwise it tells the player why and runs `onFailure`.
///
///     APIConnecter::UpgradeCoinBox(WhileBusy({this, &DialogCoinBox::UpdateInfo}));
Action<ServerState> WhileBusy(Action<> onSuccess, Action<> onFailure = nullptr);
/// The same cover, for a caller that looks at the result code itself.
Action<ServerState> WhileBusyThen(Action<ServerState> onReply);

}  // namespace pomble
