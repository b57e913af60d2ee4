#pragma once

#include <string>

#include "engine/Prelude.h"
#include "model/protocol/ProtocolEnums.h"
#include "model/protocol/RequestType.h"
#include "model/protocol/ServerState.h"

namespace pomble {

class ModuleBlurPanel;
class TitleBackground;

/// Leads from the logo through consent, platform sign-in, table sync and login to the start button.
class PanelTitle : public Component {
 public:
  static inline Ref<PanelTitle> instance;

  void Show();
  /// The stored platform, or else the device's own.
  static LoginPlatform selectPlatform();

  Ref<ModuleBlurPanel> panelBlur;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { instance = this; }
  void OnStart() override;

  Routine ProcessTitle();
  Routine ProcessNext();
  void ShowStatus(int localKey);

  void GdprPolicyAgree(std::string json);
  static void GdprPolicyNotAgree(std::string json);
  static void GdprPolicyFailed();

  void PlatformLogin();
  void OnPlatformLogin(bool isLogin, std::string idToken);
  void LoginAsGuest();
  void SyncData();
  void Login();
  void OnRefused(ServerState state);
  void OnRequestDropped(RequestType request);
  void OfferRetry();

  void GoLobby();

  Ref<Node> goLogo, goTitle, goStartButton, goAccounLinkButton, rtTitleLogo;
  Ref<Animator> animTitleLogo;
  Ref<CanvasGroup> statusGroup, accountLinkBtnGroup;
  Ref<Text> txtStatus, txtVersion, txtStart;
  Ref<TitleBackground> background;
  /// Each of the three consents brings an approval of its own, and only the first may sign in.
  bool mHasConsent = false;
  bool mIsDone = false;
};

}  // namespace pomble
