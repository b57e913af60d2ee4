#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/widget/Button.h"
#include "engine/widget/InputField.h"
#include "game/ui/PopupDialog.h"

namespace pomble {

/// A dialog that asks for one word of letters and digits. It is out of sight while another dialog is above it.
class InputDialog : public PopupDialog {
 public:
  void UpdateInfo() override { ShowInfo(); }
  void ShowInfo() override;
  void HideInfo() override { canvasGroup->alpha = 0; }

 protected:
  void Bind(Binder& bind) override;
  /// Gives the confirm buttons, of which one shows at a time, their handler. Enter in the field taps the one that
  /// shows, so that it meets the same checks as a tap.
  void BindConfirm(Binder& bind, std::initializer_list<std::string_view> names, const Action<>& handler);

  Ref<InputField> inputField;

 private:
  void TapConfirm();

  Ref<CanvasGroup> canvasGroup;
  std::vector<Ref<Button>> mConfirmButtons;
};

}  // namespace pomble
