/*
 * Ties a filtered text field to a set of confirm buttons, so that Enter presses the active one.
 * Showing and hiding work through the canvas group's alpha, which leaves the node itself active.
 */
#include "game/net/InputDialog.h"

#include <algorithm>

#include "engine/io/Utf8.h"

namespace pomble {

void InputDialog::Bind(Binder& bind) {
  BIND(inputField);
  bind.Self(canvasGroup);
  // White space never gets in, so there is none to trim.
  inputField->filter = &Utf8::IsLetterOrDigit;
  inputField->onSubmit = {this, &InputDialog::TapConfirm};
}

void InputDialog::BindConfirm(Binder& bind, std::initializer_list<std::string_view> names, const Action<>& handler) {
  for (const std::string_view name : names) mConfirmButtons.push_back(bind.Click(name, handler));
}

void InputDialog::ShowInfo() {
  canvasGroup->alpha = 1;
  OnShowCallback();
  effect().Open();
  inputField->Focus();
}

void InputDialog::TapConfirm() {
  // If several buttons are active the first one bound wins; if none is, Enter does nothing.
  const auto shown =
      std::ranges::find_if(mConfirmButtons, [](const Ref<Button>& button) { return button->node().isActive(); });
  if (shown != mConfirmButtons.end()) (*shown)->Click();
}

}  // namespace pomble
