/*
 * Shows how the account stands with each sign-in service and starts a sign-in when one is tapped.
 * The dialog is made once and kept; UpdateInfo rewrites its texts and then lets the base class
 * play the opening effect. A tap passes through OnClick_Login to QBP, and the outcome is not
 * handled here.
 */
#include "game/net/DialogAccountLink.h"

#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/net/LoginManager.h"
#include "game/net/QBP.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"
#include "platform/Handset.h"

namespace pomble {
namespace {

constexpr int kTextAdvice = 660;
constexpr int kTextLinkWith = 661;
constexpr int kTextLinked = 665;
constexpr int kTextNotLinked = 678;

struct Service {
  LoginPlatform platform;
  const char* button;
  int nameKey;
};

// The order is fixed: UpdateInfo pairs the label at each index with the entry at the same index,
// so the bound list must follow it and hold no more labels than there are entries.
constexpr Service kServices[] = {{LoginPlatform::Google, "btnGoogle", 662},
                                 {LoginPlatform::GameCenter, "btnGameCenter", 663},
                                 {LoginPlatform::Facebook, "btnFacebook", 664}};

std::string LabelOf(const Service& service) {
  // For Google and Game Center a link counts only while the player is logged in. If Google is
  // linked but the login is gone, the button offers the link again; Facebook needs the link alone.
  const bool isLinked = LoginManager::IsLinked(service.platform) &&
                        (service.platform == LoginPlatform::Facebook || LoginManager::IsLogin());
  return isLinked ? ModuleText::Get(kTextLinked)
                  : ModuleText::GetFormat(kTextLinkWith, ModuleText::Get(service.nameKey));
}

}  // namespace

POMBLE_COMPONENT(DialogAccountLink);

Ref<DialogAccountLink> DialogAccountLink::instance() {
  if (!mInstance)
    mInstance = Instantiate<DialogAccountLink>("Panel/DialogAccountLink", GameManager::instance->rectLoadingBack);
  return mInstance;
}

void DialogAccountLink::Bind(Binder& bind) {
  BIND(txtDesc, btnGoogle, btnGameCenter, txtBtnDescList);
  for (const Service& service : kServices) {
    bind.Click(service.button, Guarded([this, platform = service.platform] { OnClick_Login(platform); }));
  }
}

void DialogAccountLink::UpdateInfo() {
  const std::string advice = ModuleText::Get(kTextAdvice);
  txtDesc->SetText(LoginManager::IsConnected() ? advice : ModuleText::Get(kTextNotLinked) + "\n" + advice);
  // At most one of these two shows, depending on the platform. The Facebook button is left as it
  // is.
  btnGoogle->SetActive(Handset::platform == RuntimePlatform::Android);
  btnGameCenter->SetActive(Handset::platform == RuntimePlatform::IPhonePlayer);
  for (size_t i = 0; i < txtBtnDescList.size(); ++i) txtBtnDescList[i]->SetText(LabelOf(kServices[i]));
  AccountDialog::UpdateInfo();
}

void DialogAccountLink::OnClick_Login(LoginPlatform platform) {
  const bool isFacebook = platform == LoginPlatform::Facebook;
  // Facebook is judged by its own link, the others by the login. A tap with nothing left to do
  // ends here, before the sound and the loading display.
  if (isFacebook ? LoginManager::IsLinked(platform) : LoginManager::IsLogin()) return;
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  ModuleLoading::Show();
  if (isFacebook) return QBP::FacebookIdToken();
  // The guest branch serves direct callers of this method; no button leads to it, since the
  // service table has no guest entry.
  platform == LoginPlatform::Guest ? QBP::GuestIdToken() : QBP::AuthorizeIdToken();
}

}  // namespace pomble
