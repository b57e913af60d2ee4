#pragma once

#include "game/net/InputDialog.h"

namespace pomble {

/// Redeems a coupon code, and hands over to the lobby's receipt.
class DialogInputCoupon : public InputDialog {
 private:
  void Bind(Binder& bind) override;
  void OnClickConfirmCoupon();
  void OnRedeemed();
};

}  // namespace pomble
