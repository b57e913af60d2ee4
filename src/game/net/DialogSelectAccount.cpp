/*
 * Lets the player choose between the current account and the one found under another sign-in, then
 * sends the choice to the server. SetData has to fill both cards and the target's credentials
 * before a choice is confirmed. `selectAccount` is the shared state: a tap sets it, Refresh draws
 * it and OnClick_Confirm reads it. A finished request leads to a restart through the login
 * manager.
 */
#include "game/net/DialogSelectAccount.h"

#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"
#include "game/net/APIConnecter.h"
#include "game/net/LoginManager.h"
#include "game/net/QBP.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleToast.h"

namespace pomble {
namespace {

constexpr int kTextChooseOne = 667;

}  // namespace

POMBLE_COMPONENT(ItemAccountInfo);
POMBLE_COMPONENT(DialogSelectAccount);

void ItemAccountInfo::SetUserInfo(const Shared<UserInfoData>& data) {
  txtName->SetText(data->Name);
  txtCoin->SetText(std::to_string(data->Coin));
  txtGem->SetText(std::to_string(data->Gem));
  txtLevel->SetText(std::to_string(data->Level));
}

void ItemAccountInfo::SetChosen(bool isChosen) {
  goCheckIcon->SetActive(isChosen);
  imgBtn->color = ConfigData::GetButtonColor(isChosen ? ButtonColor::Green : ButtonColor::Gray);
}

Ref<DialogSelectAccount> DialogSelectAccount::instance() {
  if (!mInstance)
    mInstance = Instantiate<DialogSelectAccount>("Panel/DialogSelectAccount", GameManager::instance->rectLoadingBack);
  return mInstance;
}

void DialogSelectAccount::Bind(Binder& bind) {
  BIND(currentAccountInfo, targetAccountInfo, imgConfirmBtn);
  bind.Click("currentAccountInfo", Guarded([this] { OnClick_Select(SelectAccount::Current); }));
  bind.Click("targetAccountInfo", Guarded([this] { OnClick_Select(SelectAccount::Target); }));
  bind.Click("btnConfirm", {this, &DialogSelectAccount::OnClick_Confirm});
}

void DialogSelectAccount::SetData(const Shared<UserInfoData>& current, const Shared<UserInfoData>& target,
                                  std::string platform, std::string token) {
  currentAccountInfo->SetUserInfo(current);
  targetAccountInfo->SetUserInfo(target);
  // The platform and token belong to the target account and are kept until the player confirms.
  // Those of the current account are not stored, but asked from QBP at that moment.
  mSelectPlatform = std::move(platform);
  mToken = std::move(token);
}

void DialogSelectAccount::UpdateInfo() {
  AccountDialog::UpdateInfo();
  Refresh();
}

void DialogSelectAccount::Refresh() {
  // Both cards are redrawn from the one value, so choosing one clears the other. With None,
  // neither is checked and the confirm button is gray.
  currentAccountInfo->SetChosen(selectAccount == SelectAccount::Current);
  targetAccountInfo->SetChosen(selectAccount == SelectAccount::Target);
  imgConfirmBtn->color =
      ConfigData::GetButtonColor(selectAccount == SelectAccount::None ? ButtonColor::Gray : ButtonColor::Blue);
}

void DialogSelectAccount::OnClick_Select(SelectAccount account) {
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  // The choice must be stored before Refresh, which takes no argument and reads it from the field.
  selectAccount = account;
  Refresh();
}

void DialogSelectAccount::OnClick_Confirm() {
  // Gray is only a colour: the button still answers without a choice, and this toast tells the
  // player to make one.
  if (selectAccount == SelectAccount::None) return ModuleToast::Show(kTextChooseOne);
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  // The request goes out for either choice; the flag is true for the target and false for the
  // current account. The restart uses the target's platform in both cases. It is copied into the
  // lambda, which therefore reads nothing from the dialog when the answer comes.
  APIConnecter::AccountLink(QBP::CurrentPlatform(), QBP::CurrentAuthToken(), mSelectPlatform, mToken,
                            selectAccount == SelectAccount::Target,
                            WhileBusy(Unowned([platform = mSelectPlatform] { LoginManager::RestartWith(platform); })));
}

}  // namespace pomble
