/*
 * Edits the player's comment, with a free form for the first one and a paid form for a change.
 * SetData must come before the dialog is used, since it picks the form, the length limit and the
 * callback that OnAccepted runs. Each edit goes through OnValueChanged_Comment to refresh the
 * counter and the button colour. A confirmed text goes to the server, and only its acceptance
 * leads to the callback and the closing.
 */
#include "game/pvp/DialogInputComment.h"

#include "engine/io/Utf8.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Config.h"
#include "game/lobby/LobbyScripts.h"
#include "game/net/APIConnecter.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextTitle = 705;
constexpr Vec2 kSculptureStart{573, -263};
constexpr Vec2 kSculptureRest{440, -222};
constexpr float kGlowDelay = 0.06f;

int Price() { return Data_Config::GetInt(ConfigType::CHANGE_COMMENT_PRICE); }

void Play(SFXType sound) { SoundManager::instance()->PlaySFX(sound); }

// `side` is -1 or 1 and mirrors the path: the left piece moves from x -573 to -440, the right one
// from 573 to 440, both from y -263 to -222.
void SlideSculpture(const Ref<Node>& sculpture, float side) {
  Tween::KillAll(sculpture);
  sculpture->SetAnchoredPosition({side * kSculptureStart.x, kSculptureStart.y});
  Tween::AnchorPos(sculpture, {side * kSculptureRest.x, kSculptureRest.y}, 0.8f)
      .SetEase(Ease::InOutSine)
      .SetDelay(kGlowDelay);
}

}  // namespace

POMBLE_COMPONENT(DialogInputComment);

void DialogInputComment::Bind(Binder& bind) {
  InputDialog::Bind(bind);
  BIND(txtTitle, txtPrice, txtCount, btnYes, btnYesFree, btnNo);
  BIND(imgLight, rtSculptureLeft, rtSculptureRight, sculptureGroup, lightGroup);
  BindConfirm(bind, {"btnYes", "btnYesFree"}, {this, &DialogInputComment::OnClickConfirmComment});
  bind.Click("btnNo", {this, &DialogInputComment::BackPress});
  // Unlike a name, a comment may hold any character.
  inputField->filter = nullptr;
  inputField->onValueChanged = {this, &DialogInputComment::OnValueChanged_Comment};
}

// An empty stored comment is what marks the first time, so the answer changes once the record
// holds a text.
bool DialogInputComment::IsFirst() { return UserInfoData::me()->Comment.empty(); }

// Text equal to the stored comment is refused, so nobody pays for a change that changes nothing.
bool DialogInputComment::IsConfirmable() const {
  return !inputField->text().empty() && inputField->text() != UserInfoData::me()->Comment;
}

bool DialogInputComment::CanPay() { return IsFirst() || UserInfoData::me()->Gem >= Price(); }

void DialogInputComment::SetData(Action<> callback, int title) {
  ModuleText::Set(txtTitle, title == 0 ? kTextTitle : title);
  mCommentInputCallback = std::move(callback);
  inputField->limit = Data_Config::GetInt(ConfigType::MAX_COMMENT);
  // The first form hides the No button, so the back key is blocked too; otherwise it would still
  // let the player out.
  ignoreBackPress = IsFirst();
  btnYesFree->SetActive(IsFirst());
  btnYes->SetActive(!IsFirst());
  btnNo->SetActive(!IsFirst());
}

void DialogInputComment::ShowInfo() {
  InputDialog::ShowInfo();
  ShowSculptures();
  // Called by hand so that counter, price and colours are right before the first keystroke.
  OnValueChanged_Comment(inputField->text());
}

void DialogInputComment::ShowSculptures() {
  // Tweens left from a closing that was cut short would fight the fades started below.
  Tween::KillAll(sculptureGroup);
  Tween::KillAll(lightGroup);
  Tween::KillAll(imgLight);
  sculptureGroup->alpha = 0;
  imgLight->SetAlpha(0);
  lightGroup->alpha = 0.75f;
  lightGroup->SetActive(true);
  Play(SFXType::InputComment);
  Tween::Fade(sculptureGroup, 1, effect().openTime);
  Tween::Fade(imgLight, 0.45f, effect().openTime);
  // The glow falls from 0.75 to 0 in a second and is then switched off until the next opening,
  // which activates it again.
  Tween::Fade(lightGroup, 0, 1).SetDelay(kGlowDelay).OnComplete(Guarded([this] { lightGroup->SetActive(false); }));
  SlideSculpture(rtSculptureLeft, -1);
  SlideSculpture(rtSculptureRight, 1);
}

void DialogInputComment::BackPress() {
  Tween::KillAll(sculptureGroup);
  Tween::KillAll(imgLight);
  Tween::Fade(sculptureGroup, 0, effect().closeTime).SetEase(Ease::InCirc);
  Tween::Fade(imgLight, 0, effect().closeTime);
  Close();
}

void DialogInputComment::OnValueChanged_Comment(const std::string& text) {
  // Length is counted in UTF-16 units and not bytes: a character outside the basic plane, such as
  // most emoji, counts as 2.
  txtCount->SetText(Format("{0}/{1}", Utf8::Utf16Length(text), Data_Config::GetData(ConfigType::MAX_COMMENT)));
  UpdateButtons();
}

void DialogInputComment::UpdateButtons() {
  txtPrice->SetText(std::to_string(Price()));
  // Grey is only a colour here, which is why OnClickConfirmComment repeats both checks.
  btnYes->color = btnYesFree->color =
      ConfigData::GetButtonColor(IsConfirmable() && CanPay() ? ButtonColor::Green : ButtonColor::Gray);
}

void DialogInputComment::OnClickConfirmComment() {
  if (!IsConfirmable()) return Play(SFXType::UIBtnDisable1);
  if (!CanPay()) {
    APIConnecter::CommonFail(ServerState::NeedGem);
    return Play(SFXType::UIBtnDisable1);
  }
  Play(SFXType::UIBtn);
  APIConnecter::ChangeComment(inputField->text(),
                              WhileBusy(Guarded([this, wasFirst = IsFirst()] { OnAccepted(wasFirst); })));
}

void DialogInputComment::OnAccepted(bool wasFirst) {
  // The lobby's lesson keeps the back key blocked for its own next steps.
  if (wasFirst && !PvPLesson::IsAt(PvPLesson::kOpenComment)) ignoreBackPress = false;
  mCommentInputCallback();
  Play(SFXType::GetRewardT);
  BackPress();
}

}  // namespace pomble
