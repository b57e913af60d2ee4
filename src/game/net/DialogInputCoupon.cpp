/*
 * Takes a typed coupon code, checks its length and sends it in capitals. Once it is redeemed, the
 * field is emptied, the dialog hides, and the lobby shows the reward and refreshes the status.
 */
#include "game/net/DialogInputCoupon.h"

#include "engine/io/Utf8.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/ui/ModuleLoading.h"

namespace pomble {
namespace {

constexpr int kMinLength = 4;
constexpr int kMaxLength = 16;

}  // namespace

POMBLE_COMPONENT(DialogInputCoupon);

void DialogInputCoupon::Bind(Binder& bind) {
  InputDialog::Bind(bind);
  BindConfirm(bind, {"btnConfirm"}, {this, &DialogInputCoupon::OnClickConfirmCoupon});
}

void DialogInputCoupon::OnClickConfirmCoupon() {
  const std::string code = Utf8::ToUpper(inputField->text());
  const int length = Utf8::Utf16Length(code);
  // Lengths 4 and 16 still pass; anything outside ends here without a message or a request. A
  // character beyond the basic Unicode plane counts as two.
  if (length < kMinLength || length > kMaxLength) return;
  APIConnecter::UseCoupon(code, WhileBusy({this, &DialogInputCoupon::OnRedeemed}));
}

void DialogInputCoupon::OnRedeemed() {
  inputField->SetText("");
  Hide();
  SceneLobby::instance->ShowGoodsInfo(static_cast<RewardType>(APIConnecter::couponRewardType),
                                      APIConnecter::couponRewardCount);
  PanelStatus::instance->UpdateInfo(true);
}

}  // namespace pomble
