/*
 * Keeps two ticks in step with their icons and the colour of the confirm button, and passes the
 * player's consent to the SDK bridge once both are set. Show starts with both ticks off, and both
 * check buttons flip theirs through one shared handler.
 */
#include "game/net/DialogTerms.h"

#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"
#include "game/net/Infra.h"
#include "game/net/QBP.h"

namespace pomble {
namespace {

void Read(void (*openPage)()) {
  openPage();
  SoundManager::instance()->PlaySFX(SFXType::PopupOpen);
}

}  // namespace

POMBLE_COMPONENT(DialogTerms);

void DialogTerms::Bind(Binder& bind) {
  bind.Self(mEffect);
  BIND(goCheckIconAgree, goCheckIconPrivacy, imgBtnConfirm);
  bind.Click("btnCheckAgree", Guarded([this] { OnClickCheck(mAgree); }));
  bind.Click("btnCheckPrivacy", Guarded([this] { OnClickCheck(mPrivacy); }));
  bind.Click("btnDetailAgree", [] { Read(Infra::OpenAgreement); });
  bind.Click("btnDetailPrivacy", [] { Read(Infra::OpenPrivacy); });
  bind.Click("btnConfirm", {this, &DialogTerms::OnClick_Confirm});
}

void DialogTerms::Show() {
  if (node().activeSelf()) return;
  SetActive(true);
  mEffect->Open();
  mAgree = mPrivacy = false;
  Refresh();
}

void DialogTerms::Refresh() {
  goCheckIconAgree->SetActive(mAgree);
  goCheckIconPrivacy->SetActive(mPrivacy);
  imgBtnConfirm->color = ConfigData::GetButtonColor(mAgree && mPrivacy ? ButtonColor::Green : ButtonColor::Gray);
}

// The tick comes in by reference, so the flip lands in mAgree or mPrivacy itself before Refresh
// reads them.
void DialogTerms::OnClickCheck(bool& isTicked) {
  isTicked = !isTicked;
  SoundManager::instance()->PlaySFX(isTicked ? SFXType::PopupOpen : SFXType::PopupClose);
  Refresh();
}

void DialogTerms::OnClick_Confirm() {
  // The gray button still takes clicks, so this check is what holds back consent while a tick is
  // missing.
  if (!mAgree || !mPrivacy) return;
  // Two ticks cover three policies: the age policy has no tick of its own.
  for (const auto policy : {PolicyType::TERMS_OF_SERVICE, PolicyType::PRIVACY_USAGE, PolicyType::UNDER_AGE})
    QBP::Agree(policy);
  // The node goes inactive only in this callback, and until then Show returns at once.
  mEffect->Close(Guarded([this] { SetActive(false); }));
}

}  // namespace pomble
