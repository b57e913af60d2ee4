/*
 * Checks a typed name and sends it to the server, free of charge while the player has no name and
 * for gems afterwards. SetData supplies the callback and picks the buttons, and ShowInfo adds the
 * price and its colour. Each confirm button leads to OnClickConfirmName, which repeats the checks
 * before any request. User data must be loaded first, because the stored name and gems decide the
 * path.
 */
#include "game/net/DialogInputName.h"

#include "engine/io/Utf8.h"
#include "game/core/DialogScenario.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Config.h"
#include "game/net/APIConnecter.h"
#include "game/net/FailureHooks.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextRename = 592;
constexpr int kTextNameRules = 593;

int MinLength() { return Data_Config::GetInt(ConfigType::MIN_NICKNAME); }
int MaxLength() { return Data_Config::GetInt(ConfigType::MAX_NICKNAME); }
int Price() { return Data_Config::GetInt(ConfigType::CHANGE_NAME_PRICE); }
bool CanPay() { return UserInfoData::me()->Gem >= Price(); }

/// The talk that explains what is wrong with a name, if anything is.
std::optional<OtherScenarioType> FaultOf(const std::string& name) {
  // Length is counted in UTF-16 units, with both limits allowed, so an emoji takes at least two.
  // The search for denied characters works on whole code points, so it cannot match a stray byte
  // inside another character.
  const int length = Utf8::Utf16Length(name);
  if (length < MinLength() || length > MaxLength()) return OtherScenarioType::NAME_FAIL_0;
  if (Utf8::CodePoints(name).find_first_of(ConfigData::DENY_NICKNAME) != std::u32string::npos) {
    return OtherScenarioType::NAME_FAIL_1;
  }
  return std::nullopt;
}

}  // namespace

POMBLE_COMPONENT(DialogInputName);

bool DialogInputName::IsFirst() { return UserInfoData::me()->Name.empty(); }

void DialogInputName::Bind(Binder& bind) {
  InputDialog::Bind(bind);
  BIND(txtTitle, txtDesc, txtPrice, goBtnYes, goBtnNo, goBtnYesFree);
  // The paid button is bound twice, as a node to show or hide and as an image to tint.
  bind.Field("goBtnYes", imgConfirmBtn);
  // Both buttons share one handler, which asks IsFirst rather than which of them was pressed.
  BindConfirm(bind, {"goBtnYes", "goBtnYesFree"}, {this, &DialogInputName::OnClickConfirmName});
  bind.Click("goBtnNo", Guarded([this] { Close(); }));
  inputField->onValueChanged = Guarded([this](const std::string&) { UpdateConfirmButton(IsConfirmable()); });
}

void DialogInputName::SetData(Action<> callback, int title) {
  mNameInputCallback = std::move(callback);
  ModuleText::Set(txtTitle, title == 0 ? kTextRename : title);
  txtDesc->SetText(ModuleText::GetFormat(kTextNameRules, MinLength(), MaxLength()));
  goBtnYesFree->SetActive(IsFirst());
  goBtnYes->SetActive(!IsFirst());
  goBtnNo->SetActive(!IsFirst());
}

void DialogInputName::ShowInfo() {
  InputDialog::ShowInfo();
  // On opening, only the gems decide the colour. Whether the text differs from the present name
  // counts from the first edit.
  UpdateConfirmButton(true);
}

bool DialogInputName::IsConfirmable() const { return inputField->text() != UserInfoData::me()->Name; }

void DialogInputName::UpdateConfirmButton(bool isEnable) {
  txtPrice->SetText(std::to_string(Price()));
  // At a price of 100, a player with 80 gems sees gray whatever the name. This changes the colour
  // alone; the button still answers, so the click handler has to check again.
  imgConfirmBtn->color = ConfigData::GetButtonColor(isEnable && CanPay() ? ButtonColor::Green : ButtonColor::Gray);
}

void DialogInputName::OnClickConfirmName() {
  if (const auto fault = FaultOf(inputField->text())) {
    // The keyboard focus returns to the field after the talk, so the name can be corrected at
    // once.
    return DialogScenario::instance()->StartScenario(*fault, Guarded([this] { inputField->Focus(); }));
  }
  // A first name skips both checks. Keeping the old name with enough gems only plays the refusal
  // sound; too few gems also bring up the gem offer, and in neither case is a request sent.
  if (!IsFirst() && !(CanPay() && IsConfirmable())) {
    if (!CanPay()) APIConnecter::CommonFail(ServerState::NeedGem);
    SoundManager::instance()->PlaySFX(SFXType::UIBtnDisable1);
    return;
  }
  APIConnecter::ChangeName(inputField->text(), WhileBusy({this, &DialogInputName::OnRenamed}));
}

void DialogInputName::OnRenamed() {
  mNameInputCallback();
  FailureHooks::refreshStatus();
  SoundManager::instance()->PlaySFX(SFXType::GetRewardT);
  Close();
}

}  // namespace pomble
