#pragma once

#include <vector>

#include "game/net/AccountDialog.h"
#include "model/protocol/ProtocolEnums.h"

namespace pomble {

/// Shows which platforms the account is linked to, and starts a link. Open it with `instance()->ShowDialog()`.
class DialogAccountLink : public AccountDialog {
 public:
  /// Made on first use on the persistent canvas.
  static Ref<DialogAccountLink> instance();

  void UpdateInfo() override;
  void OnClick_Login(LoginPlatform platform);

 private:
  void Bind(Binder& bind) override;

  static inline Ref<DialogAccountLink> mInstance;

  Ref<Text> txtDesc;
  Ref<Node> btnGoogle, btnGameCenter;
  /// Google, Game Center and Facebook.
  std::vector<Ref<Text>> txtBtnDescList;
};

}  // namespace pomble
