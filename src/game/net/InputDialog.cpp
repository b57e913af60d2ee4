#include "game/net/InputDialog.h"

#include "engine/io/Utf8.h"

namespace pomble {

void InputDialog::Bind(Binder& bind) {
  BIND(inputField);
  bind.Self(canvasGroup);
  // White space never gets in, so there is none to trim.
  inputField->filter = &Utf8::IsLetterOrDigit;
}

void InputDialog::ShowInfo() {
  canvasGroup->alpha = 1;
  OnShowCallback();
  effect().Open();
  inputField->Focus();
}

}  // namespace pomble
