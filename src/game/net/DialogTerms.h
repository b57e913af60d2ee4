#pragma once

#include "engine/Prelude.h"
#include "game/ui/PopupEffect.h"

namespace pomble {

/// Asks the player to accept the terms and the privacy policy. It is no panel, so the back key does not reach it.
class DialogTerms : public Component {
 public:
  /// Does nothing while it is up.
  void Show();

 private:
  void Bind(Binder& bind) override;
  void OnClickCheck(bool& isTicked);
  void OnClick_Confirm();
  void Refresh();

  Ref<PopupEffect> mEffect;
  Ref<Node> goCheckIconAgree, goCheckIconPrivacy;
  Ref<Image> imgBtnConfirm;
  bool mAgree = false;
  bool mPrivacy = false;
};

}  // namespace pomble
