#pragma once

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

  Ref<InputField> inputField;

 private:
  Ref<CanvasGroup> canvasGroup;
};

}  // namespace pomble
