/*
 * Collects a message box's settings through chained calls, shows it, and runs the chosen button's
 * callback once it has closed. The chain fills mSettings and Open applies them. A button only
 * notes its callback in mAnswer and closes the box; OnClosed then runs it and clears the settings
 * for the next caller, unless the box is showing again.
 */
#include "game/ui/DialogCommon.h"

#include "game/core/GameManager.h"
#include "game/core/SUtil.h"
#include "game/core/SoundManager.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

/// What the box needs around its description.
constexpr float kMinHeight = 340;
constexpr int kLocalDefaultTitle = 1;
constexpr int kTextYes = 104;
constexpr int kTextNo = 105;
constexpr int kLocalYes = 32;
constexpr int kLocalNo = 33;

/// The box also reports failures that come before the server's texts have.
std::string LabelOr(const std::string& given, int key, int localKey) {
  // The caller's text comes first, then the one from Get, and GetLocal's only when both are empty.
  if (!given.empty()) return given;
  std::string text = ModuleText::Get(key);
  return text.empty() ? ModuleText::GetLocal(localKey) : text;
}

}  // namespace

POMBLE_COMPONENT(DialogCommon);

Ref<DialogCommon> DialogCommon::instance() {
  if (!mInstance) mInstance = Instantiate<DialogCommon>("Panel/DialogCommon", GameManager::instance->rectCanvas);
  return mInstance;
}

void DialogCommon::Bind(Binder& bind) {
  BIND(rtBox, txtTitle, txtDesc, txtYes, txtNo);
  btnYes = bind.Click("btnYes", {this, &DialogCommon::OnClickYesButton});
  btnNo = bind.Click("btnNo", {this, &DialogCommon::OnClickNoButton});
}

DialogCommon& DialogCommon::Title(std::string text) {
  mSettings.title = std::move(text);
  return *this;
}

DialogCommon& DialogCommon::Yes(std::string text, Action<> callback) {
  mSettings.yes = std::move(text);
  mSettings.onYes = std::move(callback);
  return *this;
}

DialogCommon& DialogCommon::No(std::string text, Action<> callback) {
  mSettings.no = std::move(text);
  mSettings.onNo = std::move(callback);
  mSettings.hasNo = true;
  return *this;
}

DialogCommon& DialogCommon::Force() {
  mSettings.isForce = true;
  return *this;
}

void DialogCommon::Open(std::string desc) {
  // Forgets the last button, so that closing with the back key runs no callback.
  mAnswer = nullptr;
  txtTitle->SetText(mSettings.title.empty() ? ModuleText::GetLocal(kLocalDefaultTitle) : mSettings.title);
  txtYes->SetText(LabelOr(mSettings.yes, kTextYes, kLocalYes));
  txtNo->SetText(LabelOr(mSettings.no, kTextNo, kLocalNo));
  btnNo->SetActive(mSettings.hasNo);
  ShowDialog();

  txtDesc->SetText(SUtil::BreakLines(std::move(desc)));
  // The new text changes the node's size, so the layout is rebuilt before the height is read: a
  // description 100 high gives a box of 100 + 340 = 440.
  RebuildLayout(txtDesc);
  rtBox->SetHeight(txtDesc->node().size().y + kMinHeight);
  // Taps count only once the opening effect has finished.
  EnableButtons(false);
  effect().Open(Guarded([this] { EnableButtons(true); }));
}

void DialogCommon::EnableButtons(bool enable) { btnYes->interactable = btnNo->interactable = enable; }

void DialogCommon::Answer(Action<> Settings::* callback) {
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  // A pointer to the member is enough, since mSettings holds the callback itself until OnClosed.
  mAnswer = callback;
  Close();
}

void DialogCommon::BackPress() {
  if (!mSettings.isForce) Close();
}

void DialogCommon::OnClosed() {
  if (mAnswer) (mSettings.*mAnswer)();
  // A callback that opened the box again keeps its settings.
  if (!isShow()) ResetValue();
}

}  // namespace pomble
